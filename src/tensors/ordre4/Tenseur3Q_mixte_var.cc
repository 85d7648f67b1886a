#include "tensors/ordre4/Tenseur3Q_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(double val) : Tenseur3Q_mixte_var()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(const Un& a, const Deux& b) : Q()
{
  dimension = 33;
  const char* fin = "Tenseur3BBHH::Tenseur3BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim3(a.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim3(b.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  Produit36(KindProduit::normal, a, b, t);
}

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(const Q& B) : Q()
{
  dimension = 33;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  auto ctor = [] { return TexteVariance::Conversion(V::nom, "(const Tenseur", V::variance); };
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30)
    this->Message(3, ctor());
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  if (code == 33) {
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique(V::variance, i, j, k, l, v, vji, vlk, ctor().c_str(), -1000);
          Change(i, j, k, l, v);
        }
}

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(const Tenseur3Q_mixte_var& B) : Q(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

template <class V>
Tenseur3Q_mixte_var<V>::~Tenseur3Q_mixte_var() { RendBloc(listdouble36(), bloc); }

template <class V>
Tenseur3Q_mixte_var<V>& Tenseur3Q_mixte_var<V>::operator=(const Tenseur3Q_mixte_var& B)
{
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur3Q_mixte_var<V>::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator+(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator + ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void Tenseur3Q_mixte_var<V>::operator+=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator += ( etc.."));
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator-() const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator-(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator - ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void Tenseur3Q_mixte_var<V>::operator-=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator -= ( etc.."));
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator = ( etc.."));
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

template <class V>
void Tenseur3Q_mixte_var<V>::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur3BBHH::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V>
void Tenseur3Q_mixte_var<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, V::Texte("\n Tenseur3BBHH::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 36; ++k) t[k] /= r;
}

template <class V>
typename V::Un& Tenseur3Q_mixte_var<V>::operator&&(const Un& a) const
{
  if (!Dim3(a.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un3;
  V::MaillonsUn::NouveauMaillon(res);
  Contraction36(t, a, false, res->t);
  return *res;
}

template <class V>
typename V::Un& Tenseur3Q_mixte_var<V>::ContractionVerticale(const Un& a) const
{
  if (!Dim3(a.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un3;
  V::MaillonsUn::NouveauMaillon(res);
  Contraction36(t, a, true, res->t);
  return *res;
}

template <class V>
typename V::Transpose& Tenseur3Q_mixte_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Transpose3;
  V::MaillonsTranspose::NouveauMaillon(res);
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

template <class V>
void Tenseur3Q_mixte_var<V>::Affectation_trans_dimension(const Q& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 22: case 206: {
      if (plusZero) Inita(0.);
      const int paires[3] = {0, 1, 3};
      for (int I : paires)
        for (int J : paires) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
      break;
    }
    case 30: case 33: case 306:
      TransfertDunTenseurGeneral(B);
      break;
    default:
      this->Message(3, TexteTransDimension(code, V::nom));
  }
}

template <class V>
int Tenseur3Q_mixte_var<V>::operator==(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator == ( etc.."));
  return Egaux(t, B.t, 36);
}

template <class V>
void Tenseur3Q_mixte_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

template <class V>
void Tenseur3Q_mixte_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

template <class V>
double Tenseur3Q_mixte_var<V>::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = Cdex();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

template <class V>
double Tenseur3Q_mixte_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 36); }

template <class V>
std::istream& Tenseur3Q_mixte_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& Tenseur3Q_mixte_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 36);
  return sort;
}

template <class V>
typename V::Deux& Tenseur3Q_mixte_var<V>::Prod_gauche(const Deux& F) const
{
  if (!Dim3(F.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux3;
  V::MaillonsDeux::NouveauMaillon(res);
  ProdGauche36(t, F, res->t);
  return *res;
}

template <class V>
typename V::Q4& Tenseur3Q_mixte_var<V>::operator&&(const typename V::Q4& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBBBB & aBBBB)"));
  auto* res = new typename V::Q4_3;
  V::MaillonsQ4::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator&&(const Q& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBBHH & aBBHH)"));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique3Qmixte(KindProduit kind, const typename V::Un& a, const typename V::Deux& b,
                                            const char* nom, bool accent)
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, V::Texte(nom).c_str(), accent);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, V::Texte(nom).c_str(), accent);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::Prod_tensoriel(const Un& a, const Deux& b)
{
  return ProduitStatique3Qmixte<V>(KindProduit::normal, a, b,
                         "Tenseur3BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)", true);
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::Prod_tensoriel_barre(const Un& a, const Deux& b)
{
  return ProduitStatique3Qmixte<V>(KindProduit::barre, a, b,
                         "Tenseur3BBHH::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurHH & bHH)",
                         V::accentBarre);
}

template <class V>
void Tenseur3Q_mixte_var<V>::TransfertDunTenseurGeneral(const Q& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}


template <class V>
void Tenseur3Q_mixte_var<V>::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

template <class V>
const ChangementIndex& Tenseur3Q_mixte_var<V>::Cdex()
{
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

template class Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_BB>;
template class Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_HH>;
