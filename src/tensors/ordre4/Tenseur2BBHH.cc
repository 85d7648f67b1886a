#include "tensors/ordre4/Tenseur2BBHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code22BBHH(int code) { return code == 22 || code == -22; }
const char* const NomConversion2BBHH = "Tenseur2BBHH::Tenseur2BBHH(const TenseurBBHH & B)";
}  // namespace

Tenseur2BBHH::Tenseur2BBHH() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 22;
  t = bloc->val;
}

Tenseur2BBHH::Tenseur2BBHH(double val) : Tenseur2BBHH()
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

Tenseur2BBHH::Tenseur2BBHH(const TenseurBB& a, const TenseurHH& b) : TenseurBBHH()
{
  dimension = 22;
  const char* fin = "Tenseur2BBHH::Tenseur2BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  Produit9(KindProduit::normal, a, b, t);
}

Tenseur2BBHH::Tenseur2BBHH(const TenseurBBHH& B) : TenseurBBHH()
{
  dimension = 22;
  const int code = AbsCode(B.Dimension());
  // Every BBHH tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor, before a block is taken.
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) Message(2, NomConversion2BBHH);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  if (code == 22) {
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m)) AvertitNonSymetrique("BBHH", i, j, k, l, v, vji, vlk, NomConversion2BBHH, -1000);
          Change(i, j, k, l, v);
        }
}

Tenseur2BBHH::Tenseur2BBHH(const Tenseur2BBHH& B) : TenseurBBHH(), bloc(NouveauBloc(listdouble9()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur2BBHH::~Tenseur2BBHH() { RendBloc(listdouble9(), bloc); }

Tenseur2BBHH& Tenseur2BBHH::operator=(const Tenseur2BBHH& B)
{
  this->operator=(static_cast<const TenseurBBHH&>(B));
  return *this;
}

void Tenseur2BBHH::Inita(double val)
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

TenseurBBHH& Tenseur2BBHH::operator+(const TenseurBBHH& B) const
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator + ( etc..");
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur2BBHH::operator+=(const TenseurBBHH& B)
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator += ( etc..");
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur2BBHH::operator-() const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBHH& Tenseur2BBHH::operator-(const TenseurBBHH& B) const
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator - ( etc..");
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2BBHH::operator-=(const TenseurBBHH& B)
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator -= ( etc..");
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur2BBHH::operator=(const TenseurBBHH& B)
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  LesMaillonsBBHH::Libere();
  return *this;
}

TenseurBBHH& Tenseur2BBHH::operator*(const double& r) const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur2BBHH::operator*=(const double& r)
{
  for (int k = 0; k < 9; ++k) t[k] *= r;
}

TenseurBBHH& Tenseur2BBHH::operator/(const double& r) const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2BBHH::operator / ( const double & b) ");
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur2BBHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2BBHH::operator /= ( const double & b) ");
  for (int k = 0; k < 9; ++k) t[k] /= r;
}

TenseurBB& Tenseur2BBHH::operator&&(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2BBHH::operator && ( const TenseurBB & aBB)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

TenseurHHBB& Tenseur2BBHH::Transpose1et2avec3et4() const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Transpose(t, res->t, 3);
  return *res;
}

void Tenseur2BBHH::Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 22: case 33:
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(2, TexteTransDimension(code, "Tenseur2BBHH"));
  }
}

int Tenseur2BBHH::operator==(const TenseurBBHH& B) const
{
  if (!Code22BBHH(B.Dimension())) Message(2, "Tenseur2BBHH::operator == ( etc..");
  return Egaux(t, B.t, 9);
}

void Tenseur2BBHH::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2BBHH();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur2BBHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2BBHH();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur2BBHH::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex2BBHH();
  return t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur2BBHH::MaxiComposante() const { return MaxiAbsQ(t, 9); }

std::istream& Tenseur2BBHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur2BBHH");
  for (int k = 0; k < 9; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur2BBHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur2BBHH", t, 9);
  return sort;
}

TenseurHH& Tenseur2BBHH::Prod_gauche(const TenseurHH&) const
{
  std::cout << "\n fonction non implanté pour l'instant";
  Sortie(1);
}

TenseurBBHH& Tenseur2BBHH::Prod_tensoriel(const TenseurBB& a, const TenseurHH& b)
{
  const char* nom = "Tenseur2BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  Produit9(KindProduit::normal, a, b, res->t);
  return *res;
}

TenseurBBHH& Tenseur2BBHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2BBHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                      const Tenseur2BB& G)
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  VarNouvelleBase2(*res, beta, A, dbeta, G);
  return *res;
}

void Tenseur2BBHH::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3); }

const ChangementIndex& Tenseur2BBHH::cdex2BBHH()
{
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii3, jj3);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2BBHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2BBHH& A)
{
  if (!Code22BBHH(A.Dimension())) A.Message(2, "operator >> (istream & entree, Tenseur2BBHH & A)");
  return A.Lecture(entree);
}
