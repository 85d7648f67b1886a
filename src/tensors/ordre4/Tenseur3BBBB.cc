#include "tensors/ordre4/Tenseur3BBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQChangeBase.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
bool Code33(int code) { return code == 33 || code == -33; }
}  // namespace

Tenseur3BBBB::Tenseur3BBBB() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

Tenseur3BBBB::Tenseur3BBBB(double val) : Tenseur3BBBB()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

Tenseur3BBBB::Tenseur3BBBB(bool normal, const TenseurBB& a, const TenseurBB& b) : TenseurBBBB()
{
  dimension = 33;
  const char* fin = "Tenseur3BBBB::Tenseur3BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  Produit36(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

Tenseur3BBBB::Tenseur3BBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = 33;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30 && code != 306)
    Message(3, "Tenseur3BBBB::Tenseur3BBBB(const TenseurBBBB & B)");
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
            AvertitNonSymetrique("BBBB", i, j, k, l, v, vji, vlk,
                                 "Tenseur3BBBB::Tenseur3BBBB(const TenseurBBBB & B)", 1);
          Change(i, j, k, l, v);
        }
}

Tenseur3BBBB::Tenseur3BBBB(const Tenseur3BBBB& B) : TenseurBBBB(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

Tenseur3BBBB::~Tenseur3BBBB() { RendBloc(listdouble36(), bloc); }

Tenseur3BBBB& Tenseur3BBBB::operator=(const Tenseur3BBBB& B)
{
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void Tenseur3BBBB::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

TenseurBBBB& Tenseur3BBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator + ( etc..");
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3BBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator += ( etc..");
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur3BBBB::operator-() const
{
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBBB& Tenseur3BBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator - ( etc..");
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3BBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator -= ( etc..");
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& Tenseur3BBBB::operator=(const TenseurBBBB& B)
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& Tenseur3BBBB::operator*(const double& r) const
{
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur3BBBB::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

TenseurBBBB& Tenseur3BBBB::operator/(const double& r) const
{
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3BBBB::operator / ( const double & b) ");
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur3BBBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3BBBB::operator /= ( const double & b) ");
  for (int k = 0; k < 36; ++k) t[k] /= r;
}

TenseurBB& Tenseur3BBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3BBBB::operator && ( const TenseurHH & aHH)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  Contraction36(t, b, false, res->t);
  return *res;
}

TenseurBBBB& Tenseur3BBBB::Transpose1et2avec3et4() const
{
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

void Tenseur3BBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero)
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
      Message(3, TexteTransDimension(code, "Tenseur3BBBB"));
  }
}

int Tenseur3BBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator == ( etc..");
  return Egaux(t, B.t, 36);
}

void Tenseur3BBBB::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3BBBB();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur3BBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3BBBB();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur3BBBB::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex3BBBB();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur3BBBB::MaxiComposante() const { return MaxiAbsQ(t, 36); }

std::istream& Tenseur3BBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur3BBBB");
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur3BBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur3BBBB", t, 36);
  return sort;
}

TenseurBB& Tenseur3BBBB::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3BBBB::Prod_gauche( const TenseurHH & F)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  ProdGauche36(t, b, res->t);
  return *res;
}

TenseurBB& Tenseur3BBBB::ContractionVerticale(const TenseurHH& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3BBBB::ContractionVerticale( const TenseurHH & aHH)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  Contraction36(t, b, true, res->t);
  return *res;
}

TenseurBBBB& Tenseur3BBBB::operator&&(const TenseurHHBB& B) const
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator && ( const TenseurHHBB & aHHBB)");
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

TenseurBBHH& Tenseur3BBBB::operator&&(const TenseurHHHH& B) const
{
  if (!Code33(B.Dimension())) Message(3, "Tenseur3BBBB::operator && ( const TenseurHHHH & aHHHH)");
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
TenseurBBBB& ProduitStatique3BBBB(KindProduit kind, const TenseurBB& a, const TenseurBB& b, const char* nom)
{
  Tenseur3BBBB* res = new Tenseur3BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurBBBB& Tenseur3BBBB::Prod_tensoriel(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique3BBBB(KindProduit::normal, a, b,
                         "Tenseur3BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}



TenseurBBBB& Tenseur3BBBB::Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatique3BBBB(KindProduit::barre, a, b,
                         "Tenseur3BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

void Tenseur3BBBB::TransfertDunTenseurGeneral(const TenseurBBBB& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}

TenseurHHBB& Tenseur3BBBB::Monte2premiersIndices() const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBBHH& Tenseur3BBBB::Monte2derniersIndices() const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHHH& Tenseur3BBBB::Monte4Indices() const
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBBBB& Tenseur3BBBB::Baselocale(TenseurBBBB& A, const BaseB& gi) const
{
  return TenseurQChangeBase::produit44(A, *this, gi);
}

TenseurBBBB& Tenseur3BBBB::ChangeBase(TenseurBBBB& A, const BaseH& gi) const
{
  return TenseurQChangeBase::produit55(A, *this, gi);
}

void Tenseur3BBBB::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

const ChangementIndex& Tenseur3BBBB::cdex3BBBB()
{
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3BBBB& A)
{
  if (!Code33(A.Dimension())) A.Message(3, "operator >> (istream & entree, Tenseur3BBBB & A)");
  return A.Lecture(entree);
}
