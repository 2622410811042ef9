import QtQuick
import QtQuick.Controls
import Lumaro

// Picks the interface language: a search over names and codes, the current language marked.
LmDialogFrame {
    id: dialog
    property string currentCode
    signal picked(string code)
    preferredWidth: 400
    height: 520
    padding: 20

    function ask(code) {
        currentCode = code
        search.text = ""
        open()
    }

    onOpened: search.forceActiveFocus()

    contentItem: Item {
        LanguagePickerModel {
            id: languages
            currentCode: dialog.currentCode
            searchText: search.text
        }
        Item {
            id: header
            width: parent.width
            height: 36
            Icon {
                id: headerIcon
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                name: "language"
                size: 22
                color: DesktopColors.accent
            }
            Text {
                horizontalAlignment: Text.AlignLeft
                anchors.left: headerIcon.right
                anchors.leftMargin: 10
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("selectLanguage")
                elide: Text.ElideRight
                font.family: DesktopColors.fontDisplay
                font.pixelSize: 18
                font.weight: Font.Bold
                color: DesktopColors.textStrong
            }
            IconAction {
                id: closeButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 32
                implicitHeight: 32
                iconName: "close"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
        }
        LmTextField {
            id: search
            objectName: "languageSearch"
            anchors.top: header.bottom
            anchors.topMargin: 14
            width: parent.width
            iconName: "search"
            placeholderText: qsTrId("searchLanguages")
        }
        ListView {
            id: list
            objectName: "languageList"
            anchors.top: search.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: 2
            visible: languages.count > 0
            boundsBehavior: Flickable.StopAtBounds
            // No delegates while closed: the names of thirty languages need fonts of every script.
            model: dialog.visible ? languages : null
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: LangTile {
                width: list.width - 8
                onPicked: (code) => dialog.picked(code)
            }
        }
        Text {
            objectName: "noResults"
            anchors.top: search.bottom
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            visible: languages.count === 0
            text: qsTrId("noResults")
            font.family: DesktopColors.fontUi
            font.pixelSize: 14
            color: DesktopColors.textMuted
        }
    }
}
