// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Put at the head of catena.js as it is (--extern-pre-js). The program calls most of the
// runtime's functions before its title card is shown: the comment below asks the browser to
// compile all of them as the file arrives, away from the page's thread, rather than each on that
// thread when first called.
//# allFunctionsCalledOnLoad
