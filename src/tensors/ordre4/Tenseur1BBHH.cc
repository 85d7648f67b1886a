#include "tensors/ordre4/Tenseur1BBHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code11BBHH(int code) { return code == 11 || code == -11; }
bool Uns1BBHH(int i, int j, int k, int l) { return i == 1 && j == 1 && k == 1 && l == 1; }
}  // namespace

Tenseur1BBHH::Tenseur1BBHH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

Tenseur1BBHH::Tenseur1BBHH(double val) : Tenseur1BBHH() { t[0] = val; }

Tenseur1BBHH::Tenseur1BBHH(const TenseurBB& a, const TenseurHH& b) : TenseurBBHH()
{
  dimension = 11;
  const char* fin = "Tenseur1BBHH::Tenseur1BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim1(a.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim1(b.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

Tenseur1BBHH::Tenseur1BBHH(const TenseurBBHH& B) : TenseurBBHH()
{
  dimension = 11;
  if (!Code11BBHH(B.Dimension()))
    Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                   "Tenseur1BBHH::Tenseur1BBHH ( const TenseurBBHH & B)");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1BBHH::Tenseur1BBHH(const Tenseur1BBHH& B) : TenseurBBHH(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1BBHH::~Tenseur1BBHH() { RendBloc(listdouble1(), bloc); }

Tenseur1BBHH& Tenseur1BBHH::operator=(const Tenseur1BBHH& B)
{
  this->operator=(static_cast<const TenseurBBHH&>(B));
  return *this;
}

void Tenseur1BBHH::Inita(double val) { t[0] = val; }

TenseurBBHH& Tenseur1BBHH::operator+(const TenseurBBHH& B) const
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator + ( etc..");
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0] + B.t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBHH::operator+=(const TenseurBBHH& B)
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator += ( etc..");
  t[0] += B.t[0];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur1BBHH::operator-() const
{
  Tenseur1BBHH* res = new Tenseur1BBHH(-t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

TenseurBBHH& Tenseur1BBHH::operator-(const TenseurBBHH& B) const
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator - ( etc..");
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0] - B.t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBHH::operator-=(const TenseurBBHH& B)
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& Tenseur1BBHH::operator=(const TenseurBBHH& B)
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator = ( etc..");
  t[0] = B.t[0];
  LesMaillonsBBHH::Libere();
  return *this;
}

TenseurBBHH& Tenseur1BBHH::operator*(const double& r) const
{
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0] * r);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBHH::operator*=(const double& r) { t[0] *= r; }

TenseurBBHH& Tenseur1BBHH::operator/(const double& r) const
{
  Tenseur1BBHH* res = new Tenseur1BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1BBHH::operator / ( const double & b) ");
  res->t[0] = t[0] / r;
  return *res;
}

void Tenseur1BBHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1BBHH::operator /= ( const double & b) ");
  t[0] /= r;
}

TenseurBB& Tenseur1BBHH::operator&&(const TenseurBB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1BBHH::operator && ( const TenseurBB & aBB)");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurHHBB& Tenseur1BBHH::Transpose1et2avec3et4() const
{
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BBHH::Affectation_trans_dimension(const TenseurBBHH& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(1, TexteTransDimension(code, "Tenseur1BBHH"));
  }
}

int Tenseur1BBHH::operator==(const TenseurBBHH& B) const
{
  if (!Code11BBHH(B.Dimension())) Message(1, "Tenseur1BBHH::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void Tenseur1BBHH::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns1BBHH(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1BBHH::Change (int i,int j,int k,int l,const double& val) \n");
  t[0] = val;
}

void Tenseur1BBHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns1BBHH(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1BBHH::ChangePlus (int i,int j,int k,int l,const double& val) \n");
  t[0] += val;
}

double Tenseur1BBHH::operator()(int i, int j, int k, int l) const
{
  if (!Uns1BBHH(i, j, k, l)) ComposanteInexistante1(i, j, k, l, "Tenseur1BBHH::OPERATOR() (int i,int j,int k,int l) \n");
  return t[0];
}

double Tenseur1BBHH::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& Tenseur1BBHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur1BBHH");
  entree >> t[0];
  return entree;
}

std::ostream& Tenseur1BBHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur1BBHH", t, 1);
  return sort;
}

TenseurHH& Tenseur1BBHH::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1BBHH::Prod_gauche( const TenseurHH & F)");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

TenseurBBHH& Tenseur1BBHH::Prod_tensoriel(const TenseurBB& a, const TenseurHH& b)
{
  const char* nom = "Tenseur1BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  Tenseur1BBHH* res = new Tenseur1BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 1);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 1);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}

const ChangementIndex& Tenseur1BBHH::cdex1BBHH()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1BBHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1BBHH& A)
{
  if (!Code11BBHH(A.Dimension())) A.Message(1, "operator >> (istream & entree, Tenseur1BBHH & A)");
  return A.Lecture(entree);
}
