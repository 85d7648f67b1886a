#include "tensors/ordre4/Tenseur1HHBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code11HHBB(int code) { return code == 11 || code == -11; }
bool Uns1HHBB(int i, int j, int k, int l) { return i == 1 && j == 1 && k == 1 && l == 1; }
}  // namespace

Tenseur1HHBB::Tenseur1HHBB() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

Tenseur1HHBB::Tenseur1HHBB(double val) : Tenseur1HHBB() { t[0] = val; }

Tenseur1HHBB::Tenseur1HHBB(const TenseurHH& a, const TenseurBB& b) : TenseurHHBB()
{
  dimension = 11;
  const char* fin = "Tenseur1HHBB::Tenseur1HHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);";
  if (!Dim1(a.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim1(b.Dimension()))
    Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = a(1, 1) * b(1, 1);
}

Tenseur1HHBB::Tenseur1HHBB(const TenseurHHBB& B) : TenseurHHBB()
{
  dimension = 11;
  if (!Code11HHBB(B.Dimension()))
    Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                   "Tenseur1HHBB::Tenseur1HHBB ( const TenseurHHBB & B)");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1HHBB::Tenseur1HHBB(const Tenseur1HHBB& B) : TenseurHHBB(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1HHBB::~Tenseur1HHBB() { RendBloc(listdouble1(), bloc); }

Tenseur1HHBB& Tenseur1HHBB::operator=(const Tenseur1HHBB& B)
{
  this->operator=(static_cast<const TenseurHHBB&>(B));
  return *this;
}

void Tenseur1HHBB::Inita(double val) { t[0] = val; }

TenseurHHBB& Tenseur1HHBB::operator+(const TenseurHHBB& B) const
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator + ( etc..");
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0] + B.t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHBB::operator+=(const TenseurHHBB& B)
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator += ( etc..");
  t[0] += B.t[0];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur1HHBB::operator-() const
{
  Tenseur1HHBB* res = new Tenseur1HHBB(-t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

TenseurHHBB& Tenseur1HHBB::operator-(const TenseurHHBB& B) const
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator - ( etc..");
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0] - B.t[0]);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHBB::operator-=(const TenseurHHBB& B)
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& Tenseur1HHBB::operator=(const TenseurHHBB& B)
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator = ( etc..");
  t[0] = B.t[0];
  LesMaillonsHHBB::Libere();
  return *this;
}

TenseurHHBB& Tenseur1HHBB::operator*(const double& r) const
{
  Tenseur1HHBB* res = new Tenseur1HHBB(t[0] * r);
  LesMaillonsHHBB::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHBB::operator*=(const double& r) { t[0] *= r; }

TenseurHHBB& Tenseur1HHBB::operator/(const double& r) const
{
  Tenseur1HHBB* res = new Tenseur1HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1HHBB::operator / ( const double & b) ");
  res->t[0] = t[0] / r;
  return *res;
}

void Tenseur1HHBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur1HHBB::operator /= ( const double & b) ");
  t[0] /= r;
}

TenseurHH& Tenseur1HHBB::operator&&(const TenseurHH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1HHBB::operator && ( const TenseurHH & aHH)");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurBBHH& Tenseur1HHBB::Transpose1et2avec3et4() const
{
  Tenseur1BBHH* res = new Tenseur1BBHH(t[0]);
  LesMaillonsBBHH::NouveauMaillon(res);
  return *res;
}

void Tenseur1HHBB::Affectation_trans_dimension(const TenseurHHBB& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      Message(1, TexteTransDimension(code, "Tenseur1HHBB"));
  }
}

int Tenseur1HHBB::operator==(const TenseurHHBB& B) const
{
  if (!Code11HHBB(B.Dimension())) Message(1, "Tenseur1HHBB::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void Tenseur1HHBB::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns1HHBB(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1HHBB::Change (int i,int j,int k,int l,const double& val) \n");
  t[0] = val;
}

void Tenseur1HHBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns1HHBB(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, "Tenseur1HHBB::ChangePlus (int i,int j,int k,int l,const double& val) \n");
  t[0] += val;
}

double Tenseur1HHBB::operator()(int i, int j, int k, int l) const
{
  if (!Uns1HHBB(i, j, k, l)) ComposanteInexistante1(i, j, k, l, "Tenseur1HHBB::OPERATOR() (int i,int j,int k,int l) \n");
  return t[0];
}

double Tenseur1HHBB::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& Tenseur1HHBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur1HHBB");
  entree >> t[0];
  return entree;
}

std::ostream& Tenseur1HHBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur1HHBB", t, 1);
  return sort;
}

TenseurBB& Tenseur1HHBB::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "Tenseur1HHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

TenseurHHBB& Tenseur1HHBB::Prod_tensoriel(const TenseurHH& a, const TenseurBB& b)
{
  const char* nom = "Tenseur1HHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)";
  Tenseur1HHBB* res = new Tenseur1HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 1);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 1);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}

const ChangementIndex& Tenseur1HHBB::cdex1HHBB()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur1HHBB& A)
{
  if (!Code11HHBB(A.Dimension())) A.Message(1, "operator >> (istream & entree, Tenseur1HHBB & A)");
  return A.Lecture(entree);
}
