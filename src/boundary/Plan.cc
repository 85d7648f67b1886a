/*
 * Answers every geometric question about the plane from one quantity, the dot product (M - A) * N,
 * which is the signed distance of M as long as N has norm 1. The constructor and setters that take
 * a normal check it and divide it by its norm, so the queries never normalise again. Change_dim
 * and the stream reading bypass that step, so a unit normal must be in place before the queries
 * are used.
 */
#include "boundary/Plan.h"

#include <cmath>
#include <iostream>
#include <string>

#include "boundary/Droite.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"

// Text of a point and a vector of different dimensions.
#define KV_DIM_PLAN(dp, dv)                                                            \
  "\nErreur : les dimensions du point et du vecteur ne sont pas identique !"         \
      << "\ndim point = " << (dp) << ", dim vecteur =" << (dv)

Plan::Plan(int n) : A(n), N(n) {}

Plan::Plan(const Coordonnee& B, const Coordonnee& vec)
{
  const char* ou = "\nPlan::Plan (Coordonnee& B,Coordonnee& vec)\n";
  KV_VERIF(B.Dimension() == vec.Dimension(), KV_DIM_PLAN(B.Dimension(), vec.Dimension()) << ou);
  const double norme = vec.Norme();
  // Tested before the division by norme below; both checks come before A and N receive their
  // values.
  KV_VERIF(norme > ConstMath::petit,
           "\nErreur : la norme du vecteur est trop petite !" << "\nnorme = " << norme << ou);
  A = B;
  N = vec;
  N /= norme;
}

void Plan::Change_ptref(const Coordonnee& B)
{
  KV_VERIF(B.Dimension() == N.Dimension(),
           KV_DIM_PLAN(B.Dimension(), N.Dimension()) << "\nPlan::Change_ptref(Coordonnee& B)\n");
  A = B;
}

void Plan::Change_normal(const Coordonnee& vec)
{
  const char* ou = "\nPlan::Change_normal(Coordonnee& vec)\n";
  KV_VERIF(vec.Dimension() == A.Dimension(), KV_DIM_PLAN(A.Dimension(), vec.Dimension()) << ou);
  const double norme = vec.Norme();
  KV_VERIF(norme > ConstMath::petit,
           "\nErreur : la norme du vecteur est trop petite !" << "\nnorme = " << norme << ou);
  N = vec;
  N /= norme;
}

void Plan::change_donnees(const Coordonnee& B, const Coordonnee& vec)
{
  const char* ou = "\nPlan::change_donnees(Coordonnee& B,Coordonnee& vec)\n";
  KV_VERIF(B.Dimension() == vec.Dimension(), KV_DIM_PLAN(B.Dimension(), vec.Dimension()) << ou);
  A = B;
  const double norme = vec.Norme();
  KV_VERIF(norme > ConstMath::petit,
           "\nErreur : la norme du vecteur est trop petite !" << "\nnorme = " << norme << ou);
  N = vec;
  N /= norme;
}

void Plan::Change_dim(int n)
{
  A.Change_dim(n);
  N.Change_dim(n);
}

Coordonnee Plan::Projete(const Coordonnee& M) const
{
  // Removes from M its signed distance times N. With A = (0,0,0), N = (0,0,1) and M = (1,2,5), the
  // product is 5 and the result (1,2,0).
  return M - ((M - A) * N) * N;
}

double Plan::Distance_au_plan(const Coordonnee& M) const
{
  return std::fabs((M - A) * N);
}

bool Plan::DuMemeCote(const Coordonnee& M1, const Coordonnee& M2) const
{
  // Signed distances 2 and -3 give -6, so false; a zero distance gives a zero product, so true.
  return ((M1 - A) * N) * ((M2 - A) * N) >= 0.;
}

int Plan::Intersection(const Droite& D, Coordonnee& M) const
{
  const Coordonnee& B = D.PointDroite();
  const Coordonnee& V = D.VecDroite();
  const double d = (B - A) * N;
  const double v = V * N;
  // A point B + t V of the line has signed distance d + t v. When v is nearly zero that distance
  // hardly varies with t, so d alone decides, and the division below is not reached.
  if (std::fabs(v) <= ConstMath::pasmalpetit)
    return (std::fabs(d) <= ConstMath::pasmalpetit) ? -1 : 0;  // parallel: in the plane or outside
  // The distance vanishes at t = -d / v: d = 6 and v = -2 give M = B + 3 V.
  M = B - (d / v) * V;
  return 1;
}

std::ostream& operator<<(std::ostream& sort, const Plan& pl)
{
  sort << " _plan_ " << "\n A= " << pl.A << " U= " << pl.N << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Plan& pl)
{
  std::string mot;
  entree >> mot;
  KV_VERIF(mot == "_plan_", "\nErreur, en lecture d'une instance  Plan "
                                << " on attendait _plan_ et on a lue: " << mot
                                << "istream & operator >> (istream & entree, Plan & pl)\n");
  // The reads into mot consume the labels A= and U= written by operator<<.
  entree >> mot >> pl.A >> mot >> pl.N;
  return entree;
}

#undef KV_DIM_PLAN
