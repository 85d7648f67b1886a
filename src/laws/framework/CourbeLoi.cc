#include "laws/framework/CourbeLoi.h"

#include "functions/courbes/Courbe1D.h"

namespace {
bool EnPlace(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }
Courbe1D* Copie(Courbe1D* c) { return EnPlace(c) ? Courbe1D::New_Courbe1D(*c) : c; }
}  // namespace

CourbeLoi::CourbeLoi(const CourbeLoi& a) : courbe(Copie(a.courbe)) {}

CourbeLoi& CourbeLoi::operator=(const CourbeLoi& a)
{
  if (this != &a)
    Change(Copie(a.courbe));
  return *this;
}

CourbeLoi::~CourbeLoi()
{
  if (EnPlace(courbe))
    delete courbe;
}

void CourbeLoi::Change(Courbe1D* c)
{
  if (c == courbe)
    return;
  if (EnPlace(courbe))
    delete courbe;
  courbe = c;
}

Courbe1D* CourbeLoi::Relache()
{
  Courbe1D* c = courbe;
  courbe = nullptr;
  return c;
}

bool CourbeLoi::Interne() const { return EnPlace(courbe); }
