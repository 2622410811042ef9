'use strict';
// Copies a shared text; the only script of the page, loaded from the same origin.
document.addEventListener('DOMContentLoaded', () => {
  const button = document.getElementById('copy');
  const text = document.getElementById('shared-text');
  if (!button || !text) return;
  button.addEventListener('click', async () => {
    const value = text.textContent;
    let copied = false;
    try {
      if (navigator.clipboard && window.isSecureContext) {
        await navigator.clipboard.writeText(value);
        copied = true;
      }
    } catch (e) {
      copied = false;
    }
    if (!copied) {
      // Older browsers, or a page the browser does not trust for the clipboard API.
      const range = document.createRange();
      range.selectNodeContents(text);
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      try { copied = document.execCommand('copy'); } catch (e) { copied = false; }
    }
    if (copied) button.textContent = button.dataset.done;
  });
});
