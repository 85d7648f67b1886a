#include "geometry/Base3D3B.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"

namespace {

[[noreturn]] void VecteurInexistant(int i, const char* ligne)
{
  std::cout << "\nErreur : vecteur inexistant !\n" << " i = " << i << "\n" << ligne;
  Sortie(1);
}

}  // namespace

void Base3D3B::Pointe()
{
  pt_vecteur[0] = &vecteur1;
  pt_vecteur[1] = &vecteur2;
  pt_vecteur[2] = &vecteur3;
}

Base3D3B::Base3D3B() { Pointe(); }

Base3D3B::Base3D3B(bool) : vecteur1(1., 0., 0.), vecteur2(0., 1., 0.), vecteur3(0., 0., 1.) { Pointe(); }

Base3D3B::Base3D3B(const Tableau<Coordonnee3B>& t) : vecteur1(t(1)), vecteur2(t(2)), vecteur3(t(3)) { Pointe(); }

Base3D3B::Base3D3B(const Coordonnee3B& a, const Coordonnee3B& b, const Coordonnee3B& c)
    : vecteur1(a), vecteur2(b), vecteur3(c)
{
  Pointe();
}

Base3D3B::Base3D3B(const Base3D3B& b) : vecteur1(b.vecteur1), vecteur2(b.vecteur2), vecteur3(b.vecteur3)
{
  Pointe();
}

Base3D3B& Base3D3B::operator=(const Base3D3B& b)
{
  vecteur1 = b.vecteur1;
  vecteur2 = b.vecteur2;
  vecteur3 = b.vecteur3;
  Pointe();
  return *this;
}

Coordonnee3B& Base3D3B::operator()(int i)
{
  if (i < 1 || i > 3) VecteurInexistant(i, "Base3D3B::OPERATOR() (int )  \n");
  return *pt_vecteur[i - 1];
}

Coordonnee3B Base3D3B::operator()(int i) const
{
  if (i < 1 || i > 3) VecteurInexistant(i, "Base3D3B::OPERATOR() (int ) const \n");
  return *pt_vecteur[i - 1];
}

double& Base3D3B::operator()(int i, int j)
{
  if (i < 1 || i > 3) VecteurInexistant(i, " Base3D3B::operator () (int i,int j)\n");
  if (j < 1 || j > 3)
  {
    std::cout << "\nErreur : composante inexistante !\n" << " j = " << j << "\n" << " Base3D3B::operator () (int i,int j)\n";
    Sortie(1);
  }
  return (*pt_vecteur[i - 1])(j);
}

double Base3D3B::operator()(int i, int j) const
{
  if (i < 1 || i > 3) VecteurInexistant(i, " Base3D3B::operator () (int i,int j)\n");
  if (j < 1 || j > 3)
  {
    std::cout << "\nErreur : composante inexistante !\n" << " j = " << j << "\n" << " Base3D3B::operator () (int i,int j)\n";
    Sortie(1);
  }
  const CoordonneeB& vec = *pt_vecteur[i - 1];
  return vec(j);
}

std::ostream& operator<<(std::ostream& s, const Base3D3B& b)
{
  s << "Base3D3B  " << b.vecteur1 << b.vecteur2 << b.vecteur3 << "\n";
  return s;
}

std::istream& operator>>(std::istream& s, Base3D3B& b)
{
  std::string mot;
  s >> mot;
  if (mot != "Base3D3B") Sortie(1);
  s >> b.vecteur1 >> b.vecteur2 >> b.vecteur3;
  return s;
}
