#include "tensors/ordre4/Tenseur2HHHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code22HHHH(int code) { return code == 22 || code == -22; }
const char* const NomConversion2HHHH = "Tenseur2HHHH::Tenseur2HHHH(const TenseurHHHH & B)";
}  // namespace

Tenseur2HHHH::Tenseur2HHHH() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 22;
  t = bloc->val;
}

Tenseur2HHHH::Tenseur2HHHH(double val) : Tenseur2HHHH()
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

Tenseur2HHHH::Tenseur2HHHH(bool normal, const TenseurHH& a, const TenseurHH& b) : TenseurHHHH()
{
  dimension = 22;
  const char* fin = "Tenseur2HHHH::Tenseur2HHHH(bool normal, const TenseurHH & aHH, const TenseurHH & bHH);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  Produit9(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

Tenseur2HHHH::Tenseur2HHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = 22;
  const int code = AbsCode(B.Dimension());
  // Every tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11 || code == 106;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33 || code == 206 || code == 306;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor, before a block is taken.
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) Message(2, NomConversion2HHHH);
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
          if (NonSymetriqueQ(v, vji, vlk, m)) AvertitNonSymetrique("HHHH", i, j, k, l, v, vji, vlk, NomConversion2HHHH, 1);
          Change(i, j, k, l, v);
        }
}

Tenseur2HHHH::Tenseur2HHHH(const Tenseur2HHHH& B) : TenseurHHHH(), bloc(NouveauBloc(listdouble9()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur2HHHH::~Tenseur2HHHH() { RendBloc(listdouble9(), bloc); }

Tenseur2HHHH& Tenseur2HHHH::operator=(const Tenseur2HHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void Tenseur2HHHH::Inita(double val)
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

TenseurHHHH& Tenseur2HHHH::operator+(const TenseurHHHH& B) const
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator + ( etc..");
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur2HHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator += ( etc..");
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur2HHHH::operator-() const
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHHH& Tenseur2HHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator - ( etc..");
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2HHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator -= ( etc..");
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur2HHHH::operator=(const TenseurHHHH& B)
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& Tenseur2HHHH::operator*(const double& r) const
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * r;
  return *res;
}

void Tenseur2HHHH::operator*=(const double& r)
{
  for (int k = 0; k < 9; ++k) t[k] *= r;
}

TenseurHHHH& Tenseur2HHHH::operator/(const double& r) const
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2HHHH::operator / ( const double & b) ");
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur2HHHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur2HHHH::operator /= ( const double & b) ");
  for (int k = 0; k < 9; ++k) t[k] /= r;
}

TenseurHH& Tenseur2HHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2HHHH::operator && ( const TenseurBB & aBB)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

TenseurHHHH& Tenseur2HHHH::Transpose1et2avec3et4() const
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Transpose(t, res->t, 3);
  return *res;
}

void Tenseur2HHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero)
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
      Message(2, TexteTransDimension(code, "Tenseur2HHHH"));
  }
}

int Tenseur2HHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code22HHHH(B.Dimension())) Message(2, "Tenseur2HHHH::operator == ( etc..");
  return Egaux(t, B.t, 9);
}

void Tenseur2HHHH::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2HHHH();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

void Tenseur2HHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex2HHHH();
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur2HHHH::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex2HHHH();
  return t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur2HHHH::MaxiComposante() const { return MaxiAbsQ(t, 9); }

std::istream& Tenseur2HHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur2HHHH");
  for (int k = 0; k < 9; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur2HHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur2HHHH", t, 9);
  return sort;
}

TenseurHH& Tenseur2HHHH::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "Tenseur2HHHH::Prod_gauche( const TenseurBB & F)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  double r[3];
  ProdGauche9(t, b, r);
  for (int J = 0; J < 3; ++J) res->Coor(ii3[J], jj3[J]) = r[J];
  return *res;
}

namespace {
TenseurHHHH& ProduitStatique2HHHH(KindProduit kind, const TenseurHH& a, const TenseurHH& b, const char* nom)
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  Produit9(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurHHHH& Tenseur2HHHH::Prod_tensoriel(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique2HHHH(KindProduit::normal, a, b,
                         "Tenseur2HHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& Tenseur2HHHH::Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique2HHHH(KindProduit::barre, a, b,
                         "Tenseur2HHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

void Tenseur2HHHH::TransfertDunTenseurGeneral(const TenseurHHHH& B)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 20: case 22: case 33:
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(2, std::string("\n erreur *** aHHHH.Dimension()= ") + ChangeEntierSTring(B.Dimension()) +
                     "\n Tenseur2HHHH::TransfertDunTenseurGeneral(...");
  }
}

TenseurBBHH& Tenseur2HHHH::Baisse2premiersIndices() const
{
  Tenseur2BBHH* res = new Tenseur2BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHBB& Tenseur2HHHH::Baisse2derniersIndices() const
{
  Tenseur2HHBB* res = new Tenseur2HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHHH& Tenseur2HHHH::Baselocale(TenseurHHHH& A, const BaseH& gi) const
{
  return TenseurQChangeBase::produit44_2(A, *this, gi);
}

TenseurHHHH& Tenseur2HHHH::ChangeBase(TenseurHHHH& A, const BaseB& gi) const
{
  return TenseurQChangeBase::produit55_2(A, *this, gi);
}

TenseurHHHH& Tenseur2HHHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, Tenseur2HHHH& A, const Tableau2<Tenseur2HH>& dbeta,
                                                      const Tenseur2HH& G)
{
  Tenseur2HHHH* res = new Tenseur2HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  VarNouvelleBase2(*res, beta, A, dbeta, G);
  return *res;
}

void Tenseur2HHHH::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3, false); }

const ChangementIndex& Tenseur2HHHH::cdex2HHHH()
{
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii3, jj3);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur2HHHH& A)
{
  if (!Code22HHHH(A.Dimension())) A.Message(2, "operator >> (istream & entree, Tenseur2HHHH & A)");
  return A.Lecture(entree);
}
