/*
 * Holds a function nD and settles from its name, when it is taken, whether it must be cloned and
 * deleted here.
 */
#include "laws/framework/FonctionLoi.h"

#include "functions/fonctions_nD/Fonction_nD.h"

namespace {
bool FctEnPlace(const Fonction_nD* f) { return f != nullptr && f->NomFonction() == "_"; }
}  // namespace

FonctionLoi::FonctionLoi(const FonctionLoi& a)
    : fonction(a.propre ? Fonction_nD::New_Fonction_nD(*a.fonction) : a.fonction), propre(a.propre)
{
}

FonctionLoi& FonctionLoi::operator=(const FonctionLoi& a)
{
  // Assigning an object to itself clones nothing, so pointers obtained from get() stay valid.
  if (this != &a)
    Change(a.propre ? Fonction_nD::New_Fonction_nD(*a.fonction) : a.fonction);
  return *this;
}

FonctionLoi::~FonctionLoi()
{
  if (propre)
    delete fonction;
}

void FonctionLoi::Change(Fonction_nD* f)
{
  // Deleting first would leave fonction pointing to a destroyed object.
  if (f == fonction)
    return;
  if (propre)
    delete fonction;
  fonction = f;
  propre = FctEnPlace(f);
}

Fonction_nD* FonctionLoi::Relache()
{
  Fonction_nD* f = fonction;
  fonction = nullptr;
  propre = false;
  return f;
}
