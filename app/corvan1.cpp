#include "app/corvan1.h"

Corvan1::Corvan1(QWidget *parent) : QWidget(parent) {}
void Corvan1::start() { show(); }
