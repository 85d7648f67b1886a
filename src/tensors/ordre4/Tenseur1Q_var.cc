#include "tensors/ordre4/Tenseur1Q_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var(double val) : Tenseur1Q_var() { t[0] = val; }

template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var(bool, const Deux& a, const Deux& b) : Q()
{
  dimension = 11;
  const char* fin = "Tenseur1BBBB::Tenseur1BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim1(a.Dimension()))
    this->Message(1, std::string(V::premierNonSymetrique) + V::Texte(fin));
  if (!Dim1(b.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var(const Q& B) : Q()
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
Tenseur1Q_var<V>::Tenseur1Q_var(const Tenseur1Q_var& B) : Q(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V>
Tenseur1Q_var<V>::~Tenseur1Q_var() { RendBloc(listdouble1(), bloc); }

template <class V>
Tenseur1Q_var<V>& Tenseur1Q_var<V>::operator=(const Tenseur1Q_var& B)
{
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur1Q_var<V>::Inita(double val) { t[0] = val; }

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator+(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator + ( etc.."));
  auto* res = new typename V::Soi(t[0] + B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_var<V>::operator+=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator += ( etc.."));
  t[0] += B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator-() const
{
  auto* res = new typename V::Soi(-t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator-(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator - ( etc.."));
  auto* res = new typename V::Soi(t[0] - B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_var<V>::operator-=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator -= ( etc.."));
  t[0] -= B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator = ( etc.."));
  t[0] = B.t[0];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi(t[0] * r);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_var<V>::operator*=(const double& r) { t[0] *= r; }

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur1BBBB::operator / ( const double & b) ").c_str());
  res->t[0] = t[0] / r;
  return *res;
}

template <class V>
void Tenseur1Q_var<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur1BBBB::operator /= ( const double & b) ").c_str());
  t[0] /= r;
}

template <class V>
typename V::Deux& Tenseur1Q_var<V>::operator&&(const Dual& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator && ( const TenseurHH & aHH)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Soi(t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_var<V>::Affectation_trans_dimension(const Q& B, bool)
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
int Tenseur1Q_var<V>::operator==(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator == ( etc.."));
  return Egaux(t, B.t, 1);
}

template <class V>
void Tenseur1Q_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, V::Texte("Tenseur1BBBB::Change (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] = val;
}

template <class V>
void Tenseur1Q_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, (std::string(V::nom) + "::" + V::changePlus + " (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] += val;
}

template <class V>
double Tenseur1Q_var<V>::operator()(int i, int j, int k, int l) const
{
  if (!Uns(i, j, k, l)) ComposanteInexistante1(i, j, k, l, V::Texte("Tenseur1BBBB::OPERATOR() (int i,int j,int k,int l) \n").c_str());
  return t[0];
}

template <class V>
double Tenseur1Q_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 1); }

template <class V>
std::istream& Tenseur1Q_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  entree >> t[0];
  return entree;
}

template <class V>
std::ostream& Tenseur1Q_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 1);
  return sort;
}

template <class V>
typename V::Deux& Tenseur1Q_var<V>::Prod_gauche(const Dual& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique1Q(const typename V::Deux& a, const typename V::Deux& b, const char* nom, int sortie)
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, sortie);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, sortie);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Prod_tensoriel(const Deux& a, const Deux& b)
{
  return ProduitStatique1Q<V>(a, b, "Tenseur1BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)", V::sortieProduit);
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Prod_tensoriel_barre(const Deux& a, const Deux& b)
{
  return ProduitStatique1Q<V>(a, b, "Tenseur1BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)", 1);
}

template <class V>
void Tenseur1Q_var<V>::TransfertDunTenseurGeneral(const Q& B) { t[0] = B(1, 1, 1, 1); }

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Baselocale(Q& R, const typename V::BaseNat& gi) const
{
  return TenseurQChangeBase::produit44_1(R, static_cast<const typename V::Soi&>(*this), gi);
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::ChangeBase(Q& R, const typename V::BaseDual& gi) const
{
  return TenseurQChangeBase::produit55_1(R, static_cast<const typename V::Soi&>(*this), gi);
}

template <class V>
const ChangementIndex& Tenseur1Q_var<V>::Cdex()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

template class Tenseur1Q_var<Tenseur1Q_var_BB>;
template class Tenseur1Q_var<Tenseur1Q_var_HH>;
