#include "tensors/ordre4/Tenseur1Q_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(double val) : Tenseur1Q_mixte_var() { t[0] = val; }

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(const Un& a, const Deux& b) : Q()
{
  dimension = 11;
  const char* fin = "Tenseur1BBHH::Tenseur1BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim1(a.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim1(b.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(const Q& B) : Q()
{
  dimension = 11;
  if (!Code11(B.Dimension()))
    this->Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                         TexteVariance::Conversion(V::nom, " ( const Tenseur", V::variance));
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(const Tenseur1Q_mixte_var& B) : Q(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V>
Tenseur1Q_mixte_var<V>::~Tenseur1Q_mixte_var() { RendBloc(listdouble1(), bloc); }

template <class V>
Tenseur1Q_mixte_var<V>& Tenseur1Q_mixte_var<V>::operator=(const Tenseur1Q_mixte_var& B)
{
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur1Q_mixte_var<V>::Inita(double val) { t[0] = val; }

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator+(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator + ( etc.."));
  auto* res = new typename V::Soi(t[0] + B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_mixte_var<V>::operator+=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator += ( etc.."));
  t[0] += B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator-() const
{
  auto* res = new typename V::Soi(-t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator-(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator - ( etc.."));
  auto* res = new typename V::Soi(t[0] - B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_mixte_var<V>::operator-=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator -= ( etc.."));
  t[0] -= B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator = ( etc.."));
  t[0] = B.t[0];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi(t[0] * r);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_mixte_var<V>::operator*=(const double& r) { t[0] *= r; }

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur1BBHH::operator / ( const double & b) ").c_str());
  res->t[0] = t[0] / r;
  return *res;
}

template <class V>
void Tenseur1Q_mixte_var<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur1BBHH::operator /= ( const double & b) ").c_str());
  t[0] /= r;
}

template <class V>
typename V::Un& Tenseur1Q_mixte_var<V>::operator&&(const Un& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un1;
  V::MaillonsUn::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V>
typename V::Transpose& Tenseur1Q_mixte_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Transpose1(t[0]);
  V::MaillonsTranspose::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_mixte_var<V>::Affectation_trans_dimension(const Q& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      this->Message(1, TexteTransDimension(code, V::nom));
  }
}

template <class V>
int Tenseur1Q_mixte_var<V>::operator==(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator == ( etc.."));
  return Egaux(t, B.t, 1);
}

template <class V>
void Tenseur1Q_mixte_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, V::Texte("Tenseur1BBHH::Change (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] = val;
}

template <class V>
void Tenseur1Q_mixte_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, V::Texte("Tenseur1BBHH::ChangePlus (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] += val;
}

template <class V>
double Tenseur1Q_mixte_var<V>::operator()(int i, int j, int k, int l) const
{
  if (!Uns(i, j, k, l)) ComposanteInexistante1(i, j, k, l, V::Texte("Tenseur1BBHH::OPERATOR() (int i,int j,int k,int l) \n").c_str());
  return t[0];
}

template <class V>
double Tenseur1Q_mixte_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 1); }

template <class V>
std::istream& Tenseur1Q_mixte_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  entree >> t[0];
  return entree;
}

template <class V>
std::ostream& Tenseur1Q_mixte_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 1);
  return sort;
}

template <class V>
typename V::Deux& Tenseur1Q_mixte_var<V>::Prod_gauche(const Deux& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::Prod_tensoriel(const Un& a, const Deux& b)
{
  const char* nom = "Tenseur1BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, 1);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, 1);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}

template <class V>
const ChangementIndex& Tenseur1Q_mixte_var<V>::Cdex()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

template class Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_BB>;
template class Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_HH>;
