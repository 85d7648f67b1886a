/*
 * Implements the three-vector base once for both variances, the traits class V supplying the
 * vector types and the printed name. Constructors fill the vectors and then call Pointe, because
 * the access operators reach them through pt_vecteur. Indices are tested before that table is
 * read, and a bad one ends the run.
 */
#include "geometry/Base3D3_var.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "geometry/Base3D3B.h"
#include "geometry/Base3D3H.h"

namespace base3d3_var {

// The message is joined from pieces: nom "Base3D3B" and a ligne starting with "::OPERATOR()" print
// as "Base3D3B::OPERATOR()".
[[noreturn]] void VecteurInexistant(int i, const char* avant, const char* nom, const char* ligne)
{
  std::cout << "\nErreur : vecteur inexistant !\n" << " i = " << i << "\n" << avant << nom << ligne;
  Sortie(1);
}

[[noreturn]] void ComposanteInexistante(int j, const char* nom)
{
  std::cout << "\nErreur : composante inexistante !\n" << " j = " << j << "\n" << " " << nom << "::operator () (int i,int j)\n";
  Sortie(1);
}

}  // namespace base3d3_var

template <class V>
void Base3D3_var<V>::Pointe()
{
  pt_vecteur[0] = &vecteur1;
  pt_vecteur[1] = &vecteur2;
  pt_vecteur[2] = &vecteur3;
}

template <class V>
Base3D3_var<V>::Base3D3_var() { Pointe(); }

template <class V>
Base3D3_var<V>::Base3D3_var(bool) : vecteur1(1., 0., 0.), vecteur2(0., 1., 0.), vecteur3(0., 0., 1.) { Pointe(); }

// Vectors of t beyond the third are ignored.
template <class V>
Base3D3_var<V>::Base3D3_var(const Tableau<Vecteur3>& t) : vecteur1(t(1)), vecteur2(t(2)), vecteur3(t(3)) { Pointe(); }

template <class V>
Base3D3_var<V>::Base3D3_var(const Vecteur3& a, const Vecteur3& b, const Vecteur3& c)
    : vecteur1(a), vecteur2(b), vecteur3(c)
{
  Pointe();
}

// Written out because a memberwise copy would also copy pt_vecteur, and the new base would then
// read and write b's vectors.
template <class V>
Base3D3_var<V>::Base3D3_var(const Base3D3_var& b) : vecteur1(b.vecteur1), vecteur2(b.vecteur2), vecteur3(b.vecteur3)
{
  Pointe();
}

template <class V>
Base3D3_var<V>& Base3D3_var<V>::operator=(const Base3D3_var& b)
{
  vecteur1 = b.vecteur1;
  vecteur2 = b.vecteur2;
  vecteur3 = b.vecteur3;
  Pointe();
  return *this;
}

template <class V>
typename V::Vecteur3& Base3D3_var<V>::operator()(int i)
{
  if (i < 1 || i > 3) base3d3_var::VecteurInexistant(i, "", V::nom, "::OPERATOR() (int )  \n");
  return *pt_vecteur[i - 1];
}

template <class V>
typename V::Vecteur3 Base3D3_var<V>::operator()(int i) const
{
  if (i < 1 || i > 3) base3d3_var::VecteurInexistant(i, "", V::nom, "::OPERATOR() (int ) const \n");
  return *pt_vecteur[i - 1];
}

template <class V>
double& Base3D3_var<V>::operator()(int i, int j)
{
  // The vector index is tested first, so (4, 5) reports only i = 4.
  if (i < 1 || i > 3) base3d3_var::VecteurInexistant(i, " ", V::nom, "::operator () (int i,int j)\n");
  if (j < 1 || j > 3) base3d3_var::ComposanteInexistante(j, V::nom);
  return (*pt_vecteur[i - 1])(j);
}

template <class V>
double Base3D3_var<V>::operator()(int i, int j) const
{
  if (i < 1 || i > 3) base3d3_var::VecteurInexistant(i, " ", V::nom, "::operator () (int i,int j)\n");
  if (j < 1 || j > 3) base3d3_var::ComposanteInexistante(j, V::nom);
  // pt_vecteur yields a non-const vector even in a const base; this reference selects read-only
  // access.
  const typename V::Coord& vec = *pt_vecteur[i - 1];
  return vec(j);
}

template <class V>
std::ostream& Base3D3_var<V>::Ecrit(std::ostream& s, const Base3D3_var& b)
{
  // The spaces after the name are needed: Lit extracts one word, which would otherwise run into
  // the first vector's text.
  s << V::nom << "  " << b.vecteur1 << b.vecteur2 << b.vecteur3 << "\n";
  return s;
}

template <class V>
std::istream& Base3D3_var<V>::Lit(std::istream& s, Base3D3_var& b)
{
  std::string mot;
  s >> mot;
  // An exhausted stream leaves mot empty, so it is refused here too.
  if (mot != V::nom) SortieMotInattendu(mot, V::nom);
  s >> b.vecteur1 >> b.vecteur2 >> b.vecteur3;
  return s;
}

// The member bodies are visible only here, so another variance needs its own instantiation line.
template class Base3D3_var<Base3D3_var_B>;
template class Base3D3_var<Base3D3_var_H>;
