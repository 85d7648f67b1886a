/*
 * Keeps the ownership flag in step with the curve held, through copy, replacement and release.
 */
#include "laws/framework/CourbeLoi.h"

#include "functions/courbes/Courbe1D.h"

namespace {
bool EnPlace(const Courbe1D* c) { return c != nullptr && c->NomCourbe() == "_"; }
}  // namespace

CourbeLoi::CourbeLoi(const CourbeLoi& a) : courbe(a.propre ? Courbe1D::New_Courbe1D(*a.courbe) : a.courbe), propre(a.propre)
{
}

CourbeLoi& CourbeLoi::operator=(const CourbeLoi& a)
{
  // Self-assignment must not reach Change with a fresh clone, which would needlessly replace the
  // curve.
  if (this != &a)
    Change(a.propre ? Courbe1D::New_Courbe1D(*a.courbe) : a.courbe);
  return *this;
}

CourbeLoi::~CourbeLoi()
{
  if (propre)
    delete courbe;
}

void CourbeLoi::Change(Courbe1D* c)
{
  // Without this test an owned curve given again would be deleted and then kept.
  if (c == courbe)
    return;
  if (propre)
    delete courbe;
  courbe = c;
  propre = EnPlace(c);
}

Courbe1D* CourbeLoi::Relache()
{
  Courbe1D* c = courbe;
  courbe = nullptr;
  propre = false;
  return c;
}

bool CourbeLoi::Interne() const { return propre; }
