#include "tensors/ordre4/Tenseur3HHBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
bool Code33HHBB(int code) { return code == 33 || code == -33; }
// The symmetrised product writes its report with the accent.
constexpr bool accentBarre3HHBB = true;
}  // namespace

Tenseur3HHBB::Tenseur3HHBB() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

Tenseur3HHBB::Tenseur3HHBB(double val) : Tenseur3HHBB()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}


Tenseur3HHBB::Tenseur3HHBB(const TenseurHH& a, const TenseurBB& b) : TenseurHHBB()
{
  dimension = 33;
  const char* fin = "Tenseur3HHBB::Tenseur3HHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  Produit36(KindProduit::normal, a, b, t);
}

Tenseur3HHBB::Tenseur3HHBB(const TenseurHHBB& B) : TenseurHHBB()
{
  dimension = 33;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30)
    Message(3, "Tenseur3HHBB::Tenseur3HHBB(const TenseurHHBB & B)");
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
            AvertitNonSymetrique("HHBB", i, j, k, l, v, vji, vlk,
                                 "Tenseur3HHBB::Tenseur3HHBB(const TenseurHHBB & B)", -1000);
          Change(i, j, k, l, v);
        }
}

Tenseur3HHBB::Tenseur3HHBB(const Tenseur3HHBB& B) : TenseurHHBB(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

Tenseur3HHBB::~Tenseur3HHBB() { RendBloc(listdouble36(), bloc); }

Tenseur3HHBB& Tenseur3HHBB::operator=(const Tenseur3HHBB& B)
{
  this->operator=(static_cast<const TenseurHHBB&>(B));
  return *this;
}

void Tenseur3HHBB::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

TenseurHHBB& Tenseur3HHBB::operator+(const TenseurHHBB& B) const
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator + ( etc..");
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3HHBB::operator+=(const TenseurHHBB& B)
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator += ( etc..");
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur3HHBB::operator-() const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHBB& Tenseur3HHBB::operator-(const TenseurHHBB& B) const
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator - ( etc..");
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3HHBB::operator-=(const TenseurHHBB& B)
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator -= ( etc..");
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur3HHBB::operator=(const TenseurHHBB& B)
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  LesMaillonsHHBB::Libere();
  return *this;
}

TenseurHHBB& Tenseur3HHBB::operator*(const double& r) const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur3HHBB::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

TenseurHHBB& Tenseur3HHBB::operator/(const double& r) const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3HHBB::operator / ( const double & b) ");
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur3HHBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3HHBB::operator /= ( const double & b) ");
  for (int k = 0; k < 36; ++k) t[k] /= r;
}



void Tenseur3HHBB::Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero)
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
      Message(3, TexteTransDimension(code, "Tenseur3HHBB"));
  }
}

int Tenseur3HHBB::operator==(const TenseurHHBB& B) const
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator == ( etc..");
  return Egaux(t, B.t, 36);
}

void Tenseur3HHBB::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3HHBB();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur3HHBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3HHBB();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur3HHBB::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex3HHBB();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur3HHBB::MaxiComposante() const { return MaxiAbsQ(t, 36); }

std::istream& Tenseur3HHBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur3HHBB");
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur3HHBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur3HHBB", t, 36);
  return sort;
}





TenseurHH& Tenseur3HHBB::operator&&(const TenseurHH& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "Tenseur3HHBB::operator && ( const TenseurHH & aHH)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  Contraction36(t, a, false, res->t);
  return *res;
}

TenseurHH& Tenseur3HHBB::ContractionVerticale(const TenseurHH& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "Tenseur3HHBB::operator && ( const TenseurHH & aHH)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  Contraction36(t, a, true, res->t);
  return *res;
}

TenseurBBHH& Tenseur3HHBB::Transpose1et2avec3et4() const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

TenseurBB& Tenseur3HHBB::Prod_gauche(const TenseurBB& F) const
{
  if (!Dim3(F.Dimension())) Message(3, "Tenseur3HHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  ProdGauche36(t, F, res->t);
  return *res;
}

TenseurHHHH& Tenseur3HHBB::operator&&(const TenseurHHHH& B) const
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator && ( const TenseurHHHH & aHHHH)");
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

TenseurHHBB& Tenseur3HHBB::operator&&(const TenseurHHBB& B) const
{
  if (!Code33HHBB(B.Dimension())) Message(3, "Tenseur3HHBB::operator && ( const TenseurHHBB & aHHBB)");
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
TenseurHHBB& ProduitStatique3HHBB(KindProduit kind, const TenseurHH& a, const TenseurBB& b, const char* nom, bool accent)
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom, accent);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom, accent);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurHHBB& Tenseur3HHBB::Prod_tensoriel(const TenseurHH& a, const TenseurBB& b)
{
  return ProduitStatique3HHBB(KindProduit::normal, a, b,
                         "Tenseur3HHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)", true);
}



TenseurHHBB& Tenseur3HHBB::Prod_tensoriel_barre(const TenseurHH& a, const TenseurBB& b)
{
  return ProduitStatique3HHBB(KindProduit::barre, a, b,
                         "Tenseur3HHBB::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurBB & bBB)", accentBarre3HHBB);
}

void Tenseur3HHBB::TransfertDunTenseurGeneral(const TenseurHHBB& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}





void Tenseur3HHBB::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

const ChangementIndex& Tenseur3HHBB::cdex3HHBB()
{
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3HHBB& A)
{
  if (!Code33HHBB(A.Dimension())) A.Message(3, "operator >> (istream & entree, Tenseur3HHBB & A)");
  return A.Lecture(entree);
}
