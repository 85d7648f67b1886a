/*
 * Implements a record made of one eigenvalue and an optional eigenvector held through an owning
 * pointer. Copies duplicate the vector, so two records never share one, and a null pointer stands
 * for absence throughout. Printing and writing replace an absent vector with an empty one, which
 * keeps the output form the same.
 */
#include "numerics/VeurPropre.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"

VeurPropre::VeurPropre(int n) : val(0.), pv(new Vecteur(n)) {}

VeurPropre::VeurPropre(double v, const Vecteur& vec) : val(v), pv(nullptr)
{
  // an owning copy, even of a view
  pv = new Vecteur(vec.Taille());
  *pv = vec;
}

VeurPropre::VeurPropre(const VeurPropre& a) : val(a.val), pv(nullptr)
{
  if (a.pv != nullptr)
  {
    pv = new Vecteur(a.pv->Taille());
    *pv = *a.pv;
  }
}

VeurPropre& VeurPropre::operator=(const VeurPropre& a)
{
  if (this == &a)
    return *this;
  val = a.val;
  // Afterwards the target has a vector exactly when the source has one. Resetting the pointer
  // after the delete keeps the destructor from freeing it twice.
  if (a.pv == nullptr)
  {
    delete pv;
    pv = nullptr;
  }
  else if (pv == nullptr)
  {
    pv = new Vecteur(a.pv->Taille());
    *pv = *a.pv;
  }
  else
    *pv = *a.pv;
  return *this;
}

VeurPropre::~VeurPropre() { delete pv; }

Vecteur& VeurPropre::Pv()
{
  if (pv == nullptr)
  {
    std::cout << "\n erreur : le vecteur propre n'existe pas "
              << "\n VeurPropre::Pv() " << std::endl;
    Sortie(1);
  }
  return *pv;
}

const Vecteur& VeurPropre::Pv() const
{
  return const_cast<VeurPropre*>(this)->Pv();
}

void VeurPropre::Affiche() const
{
  std::cout << "\n valeur propre : " << val << " et le vecteur propre :";
  if (pv != nullptr)
    pv->Affiche();
  else
    Vecteur().Affiche();
  std::cout << std::endl;
}

std::ostream& operator<<(std::ostream& sort, const VeurPropre& a)
{
  sort.precision(ParaGlob::NbdigdoCA());
  sort << "VeurPropre  " << a.val << " ";
  if (a.pv != nullptr)
    sort << *a.pv;
  else
    sort << Vecteur();
  return sort;
}

std::istream& operator>>(std::istream& ent, VeurPropre& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "VeurPropre")
    Sortie(1);
  ent >> a.val;
  // Extraction needs an existing vector, so a record written without one comes back with an empty
  // one and Existe_vecteur() then returns true.
  if (a.pv == nullptr)
    a.pv = new Vecteur();
  ent >> *a.pv;
  return ent;
}
