#include "tensors/ordre4/Tenseur3BBHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
bool Code33BBHH(int code) { return code == 33 || code == -33; }
// The symmetrised product writes its report without the accent.
constexpr bool accentBarre = false;
}  // namespace

Tenseur3BBHH::Tenseur3BBHH() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

Tenseur3BBHH::Tenseur3BBHH(double val) : Tenseur3BBHH()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}


Tenseur3BBHH::Tenseur3BBHH(const TenseurBB& a, const TenseurHH& b) : TenseurBBHH()
{
  dimension = 33;
  const char* fin = "Tenseur3BBHH::Tenseur3BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  Produit36(KindProduit::normal, a, b, t);
}

Tenseur3BBHH::Tenseur3BBHH(const TenseurBBHH& B) : TenseurBBHH()
{
  dimension = 33;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30)
    Message(3, "Tenseur3BBHH::Tenseur3BBHH(const TenseurBBHH & B)");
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
            AvertitNonSymetrique("BBHH", i, j, k, l, v, vji, vlk,
                                 "Tenseur3BBHH::Tenseur3BBHH(const TenseurBBHH & B)", -1000);
          Change(i, j, k, l, v);
        }
}

Tenseur3BBHH::Tenseur3BBHH(const Tenseur3BBHH& B) : TenseurBBHH(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

Tenseur3BBHH::~Tenseur3BBHH() { RendBloc(listdouble36(), bloc); }

Tenseur3BBHH& Tenseur3BBHH::operator=(const Tenseur3BBHH& B)
{
  this->operator=(static_cast<const TenseurBBHH&>(B));
  return *this;
}

void Tenseur3BBHH::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

TenseurBBHH& Tenseur3BBHH::operator+(const TenseurBBHH& B) const
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator + ( etc..");
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3BBHH::operator+=(const TenseurBBHH& B)
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator += ( etc..");
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur3BBHH::operator-() const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBHH& Tenseur3BBHH::operator-(const TenseurBBHH& B) const
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator - ( etc..");
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3BBHH::operator-=(const TenseurBBHH& B)
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator -= ( etc..");
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur3BBHH::operator=(const TenseurBBHH& B)
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  LesMaillonsBBHH::Libere();
  return *this;
}

TenseurBBHH& Tenseur3BBHH::operator*(const double& r) const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur3BBHH::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

TenseurBBHH& Tenseur3BBHH::operator/(const double& r) const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3BBHH::operator / ( const double & b) ");
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur3BBHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3BBHH::operator /= ( const double & b) ");
  for (int k = 0; k < 36; ++k) t[k] /= r;
}



void Tenseur3BBHH::Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero)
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
      Message(3, TexteTransDimension(code, "Tenseur3BBHH"));
  }
}

int Tenseur3BBHH::operator==(const TenseurBBHH& B) const
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator == ( etc..");
  return Egaux(t, B.t, 36);
}

void Tenseur3BBHH::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3BBHH();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur3BBHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3BBHH();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur3BBHH::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex3BBHH();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur3BBHH::MaxiComposante() const { return MaxiAbsQ(t, 36); }

std::istream& Tenseur3BBHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur3BBHH");
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur3BBHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur3BBHH", t, 36);
  return sort;
}





TenseurBB& Tenseur3BBHH::operator&&(const TenseurBB& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "Tenseur3BBHH::operator && ( const TenseurBB & aBB)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  Contraction36(t, a, false, res->t);
  return *res;
}

TenseurBB& Tenseur3BBHH::ContractionVerticale(const TenseurBB& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "Tenseur3BBHH::operator && ( const TenseurBB & aBB)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  Contraction36(t, a, true, res->t);
  return *res;
}

TenseurHHBB& Tenseur3BBHH::Transpose1et2avec3et4() const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

TenseurHH& Tenseur3BBHH::Prod_gauche(const TenseurHH& F) const
{
  if (!Dim3(F.Dimension())) Message(3, "Tenseur3BBHH::Prod_gauche( const TenseurHH & F)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  ProdGauche36(t, F, res->t);
  return *res;
}

TenseurBBBB& Tenseur3BBHH::operator&&(const TenseurBBBB& B) const
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator && ( const TenseurBBBB & aBBBB)");
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

TenseurBBHH& Tenseur3BBHH::operator&&(const TenseurBBHH& B) const
{
  if (!Code33BBHH(B.Dimension())) Message(3, "Tenseur3BBHH::operator && ( const TenseurBBHH & aBBHH)");
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
TenseurBBHH& ProduitStatique3BBHH(KindProduit kind, const TenseurBB& a, const TenseurHH& b, const char* nom, bool accent)
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom, accent);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom, accent);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurBBHH& Tenseur3BBHH::Prod_tensoriel(const TenseurBB& a, const TenseurHH& b)
{
  return ProduitStatique3BBHH(KindProduit::normal, a, b,
                         "Tenseur3BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)", true);
}



TenseurBBHH& Tenseur3BBHH::Prod_tensoriel_barre(const TenseurBB& a, const TenseurHH& b)
{
  return ProduitStatique3BBHH(KindProduit::barre, a, b,
                         "Tenseur3BBHH::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurHH & bHH)", accentBarre);
}

void Tenseur3BBHH::TransfertDunTenseurGeneral(const TenseurBBHH& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}





void Tenseur3BBHH::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

const ChangementIndex& Tenseur3BBHH::cdex3BBHH()
{
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

TenseurBBHH& Tenseur3BBHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3BBHH& dEps,
                                                         const Tableau2<Tenseur3HH>& dGamma, const Tenseur3BB& eps)
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  double g[3][3], dg[3][3][3][3], x[3][3];
  for (int i = 0; i < 3; ++i)
    for (int m = 0; m < 3; ++m) {
      g[i][m] = gamma(i + 1, m + 1);
      x[i][m] = eps(i + 1, m + 1);
      const Tenseur3HH d = dGamma(i + 1, m + 1);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) dg[i][m][k][l] = d(k + 1, l + 1);
    }
  VarNouvelleBase36(g, dg, x, dEps.t, res->t);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3BBHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3BBHH& A)
{
  if (!Code33BBHH(A.Dimension())) A.Message(3, "operator >> (istream & entree, Tenseur3BBHH & A)");
  return A.Lecture(entree);
}
