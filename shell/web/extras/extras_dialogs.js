// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's dialogs that stand for the desktop's file dialogs and message box, and the
// download that saves what they name.
'use strict';

(() => {
    const E = CatenaExtras;
    const kTexts = E.texts;

    function download(blob, name) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    function dialog(id, title) {
        document.getElementById(id)?.remove();
        const element = document.createElement('dialog');
        element.id = id;
        element.className = 'catena-extras-dialog';
        const heading = document.createElement('h2');
        heading.textContent = title;
        heading.id = `${id}Title`;
        element.setAttribute('aria-labelledby', heading.id);
        element.append(heading);
        element.addEventListener('close', () => {
            element.remove();
            if (E.form4Shown()) {
                (E.drawing() || E.form4()).focus?.();
            }
        });
        document.body.append(element);
        return element;
    }

    function row(labelText, control) {
        const label = document.createElement('label');
        label.className = 'catena-extras-row';
        const text = document.createElement('span');
        text.textContent = labelText;
        label.append(text, control);
        return label;
    }

    function buttons(element, onSave) {
        const bar = document.createElement('div');
        bar.className = 'catena-extras-buttons';
        const save = document.createElement('button');
        save.type = 'submit';
        save.textContent = kTexts.save;
        save.id = `${element.id}Save`;
        const cancel = document.createElement('button');
        cancel.type = 'button';
        cancel.textContent = kTexts.cancel;
        cancel.addEventListener('click', () => element.close());
        bar.append(save, cancel);
        const form = document.createElement('form');
        form.method = 'dialog';
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            element.close();
            onSave();
        });
        while (element.children.length > 1) {
            form.append(element.children[1]);
        }
        form.append(bar);
        element.append(form);
    }

    // The program's message box, as the desktop shows a lesson's failure.
    function showMessage(text) {
        const element = dialog('ExtrasMessage', 'Catena');
        element.classList.add('catena-extras-message');
        const paragraph = document.createElement('p');
        paragraph.textContent = text;
        const ok = document.createElement('button');
        ok.textContent = 'OK';
        ok.addEventListener('click', () => element.close());
        element.append(paragraph, ok);
        element.showModal();
        ok.focus();
    }

    Object.assign(E, {download, dialog, row, buttons, showMessage});
})();
