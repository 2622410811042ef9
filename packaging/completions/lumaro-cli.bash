# bash completion for lumaro-cli. Options are read from the program's own help, so they follow it.
_lumaro_cli() {
    local cur prev cmd
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        mapfile -t COMPREPLY < <(compgen -W "list send receive identity cloud devices share help --help --version" -- "$cur")
        return
    fi
    cmd=${COMP_WORDS[1]}
    case "$prev" in
        --save-dir) mapfile -t COMPREPLY < <(compgen -d -- "$cur"); return ;;
        --to|--fingerprint|--accept-from|--port|--wait|--name|--text|--password|--answer-timeout) return ;;
    esac
    if [ "$cmd" = cloud ] && [ "$COMP_CWORD" -eq 2 ] && [[ $cur != -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "info download" -- "$cur")
        return
    fi
    if [ "$cmd" = devices ] && [ "$COMP_CWORD" -eq 2 ] && [[ $cur != -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "probe add remove list" -- "$cur")
        return
    fi
    if [[ $cur == -* ]]; then
        local opts
        opts=$(lumaro-cli "$cmd" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u)
        mapfile -t COMPREPLY < <(compgen -W "$opts" -- "$cur")
        return
    fi
    { [ "$cmd" = send ] || [ "$cmd" = share ]; } && mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -o filenames -F _lumaro_cli lumaro-cli
