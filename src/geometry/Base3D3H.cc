#include "geometry/Base3D3H.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"

namespace {

[[noreturn]] void VecteurInexistantH(int i, const char* ligne)
{
  std::cout << "\nErreur : vecteur inexistant !\n" << " i = " << i << "\n" << ligne;
  Sortie(1);
}

}  // namespace

void Base3D3H::Pointe()
{
  pt_vecteur[0] = &vecteur1;
  pt_vecteur[1] = &vecteur2;
  pt_vecteur[2] = &vecteur3;
}

Base3D3H::Base3D3H() { Pointe(); }

Base3D3H::Base3D3H(bool) : vecteur1(1., 0., 0.), vecteur2(0., 1., 0.), vecteur3(0., 0., 1.) { Pointe(); }

Base3D3H::Base3D3H(const Tableau<Coordonnee3H>& t) : vecteur1(t(1)), vecteur2(t(2)), vecteur3(t(3)) { Pointe(); }

Base3D3H::Base3D3H(const Coordonnee3H& a, const Coordonnee3H& b, const Coordonnee3H& c)
    : vecteur1(a), vecteur2(b), vecteur3(c)
{
  Pointe();
}

Base3D3H::Base3D3H(const Base3D3H& b) : vecteur1(b.vecteur1), vecteur2(b.vecteur2), vecteur3(b.vecteur3)
{
  Pointe();
}

Base3D3H& Base3D3H::operator=(const Base3D3H& b)
{
  vecteur1 = b.vecteur1;
  vecteur2 = b.vecteur2;
  vecteur3 = b.vecteur3;
  Pointe();
  return *this;
}

Coordonnee3H& Base3D3H::operator()(int i)
{
  if (i < 1 || i > 3) VecteurInexistantH(i, "Base3D3H::OPERATOR() (int )  \n");
  return *pt_vecteur[i - 1];
}

Coordonnee3H Base3D3H::operator()(int i) const
{
  if (i < 1 || i > 3) VecteurInexistantH(i, "Base3D3H::OPERATOR() (int ) const \n");
  return *pt_vecteur[i - 1];
}

double& Base3D3H::operator()(int i, int j)
{
  if (i < 1 || i > 3) VecteurInexistantH(i, " Base3D3H::operator () (int i,int j)\n");
  if (j < 1 || j > 3)
  {
    std::cout << "\nErreur : composante inexistante !\n" << " j = " << j << "\n" << " Base3D3H::operator () (int i,int j)\n";
    Sortie(1);
  }
  return (*pt_vecteur[i - 1])(j);
}

double Base3D3H::operator()(int i, int j) const
{
  if (i < 1 || i > 3) VecteurInexistantH(i, " Base3D3H::operator () (int i,int j)\n");
  if (j < 1 || j > 3)
  {
    std::cout << "\nErreur : composante inexistante !\n" << " j = " << j << "\n" << " Base3D3H::operator () (int i,int j)\n";
    Sortie(1);
  }
  const CoordonneeH& vec = *pt_vecteur[i - 1];
  return vec(j);
}

std::ostream& operator<<(std::ostream& s, const Base3D3H& b)
{
  s << "Base3D3H  " << b.vecteur1 << b.vecteur2 << b.vecteur3 << "\n";
  return s;
}

std::istream& operator>>(std::istream& s, Base3D3H& b)
{
  std::string mot;
  s >> mot;
  if (mot != "Base3D3H") Sortie(1);
  s >> b.vecteur1 >> b.vecteur2 >> b.vecteur3;
  return s;
}
