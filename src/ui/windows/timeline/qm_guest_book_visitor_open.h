#pragma once
// A guest-book visitor's balloon opens the own guest book, as its main button does.

void QmOpenGuestBookByVisitor();
