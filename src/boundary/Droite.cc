/*
 * Answers projection, distance, membership, side and intersection queries on a line kept as a
 * point A and a direction U. The formulas take dot and cross products with U directly as lengths,
 * so they hold only while U has norm 1. The constructor from two vectors, Change_vect and
 * change_donnees restore that norm, whereas Change_dim and reading from a stream do not.
 * UneNormale also shares a static counter between all lines, so its 3D result depends on how many
 * draws came before.
 */
#include "boundary/Droite.h"

#include <cmath>
#include <iostream>
#include <random>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Util.h"

int Droite::alea = 0;

// Text of a point and a vector of different dimensions.
#define KV_DIM_DROITE(dp, dv)                                                          \
  "\nErreur : les dimensions du point et du vecteur ne sont pas identique !"         \
      << "\ndim point = " << (dp) << ", dim vecteur =" << (dv)

Droite::Droite() : Droite(ParaGlob::Dimension()) {}

Droite::Droite(int n) : A(n), U(n)
{
  // With n = 0 there is no first component to set, so U stays empty.
  if (n >= 1) U(1) = 1.;
}

Droite::Droite(const Coordonnee& B, const Coordonnee& vec)
{
  KV_VERIF(B.Dimension() == vec.Dimension(), KV_DIM_DROITE(B.Dimension(), vec.Dimension())
                                                  << "\nDroite::Droite (Coordonnee& B,Coordonnee& vec)\n");
  const double norme = vec.Norme();
  KV_VERIF(norme > ConstMath::trespetit, "\nErreur : la norme du vecteur de def de la droite est trop petite !"
                                             << "\nnorme = " << norme
                                             << "\nDroite::Droite (Coordonnee& B,Coordonnee& vec)\n");
  A = B;
  // The norm check above protects this division. For example vec = (3, 4) has norm 5 and gives U =
  // (0.6, 0.8).
  U = vec / norme;
}

void Droite::Change_ptref(const Coordonnee& B)
{
  KV_VERIF(B.Dimension() == U.Dimension(),
           KV_DIM_DROITE(B.Dimension(), U.Dimension()) << "\nDroite::Change_ptref(Coordonnee& B)\n");
  A = B;
}

void Droite::Change_vect(const Coordonnee& vec)
{
  KV_VERIF(vec.Dimension() == A.Dimension(),
           KV_DIM_DROITE(A.Dimension(), vec.Dimension()) << "\nDroite::Change_vect(Coordonnee& vec)\n");
  const double norme = vec.Norme();
  KV_VERIF(norme > ConstMath::petit, "\nErreur : la norme du vecteur est trop petite !"
                                         << "\nnorme = " << norme << " vec= " << vec
                                         << "\nDroite::Change_vect( const Coordonnee& vec)\n");
  U = vec / norme;
}

void Droite::change_donnees(const Coordonnee& B, const Coordonnee& vec)
{
  const char* ou = "\nDroite::change_donnees( const Coordonnee& B, const Coordonnee& vec)\n";
  // B is compared with vec, not with the line's present dimension as in Change_ptref and
  // Change_vect.
  KV_VERIF(B.Dimension() == vec.Dimension(), KV_DIM_DROITE(B.Dimension(), vec.Dimension()) << ou);
  A = B;
  const double norme = vec.Norme();
  KV_VERIF(norme > ConstMath::trespetit,
           "\nErreur : la norme du vecteur est trop petite !" << "\nnorme = " << norme << ou);
  U = vec / norme;
}

void Droite::Change_dim(int n)
{
  A.Change_dim(n);
  // Cutting components can shorten U: (0.6, 0, 0.8) taken to dimension 2 becomes (0.6, 0). Give a
  // new direction before using the line again.
  U.Change_dim(n);
}

Coordonnee Droite::Projete(const Coordonnee& M) const
{
  // With A at the origin, U = (0.6, 0.8) and M = (5, 0), the dot product is 3 and the foot is
  // (1.8, 2.4).
  return A + ((M - A) * U) * U;
}

double Droite::Distance_a_la_droite(const Coordonnee& M) const
{
  const Coordonnee AM = M - A;
  return (AM - (AM * U) * U).Norme();
}

bool Droite::Appartient_a_la_droite(const Coordonnee& M) const
{
  const Coordonnee AM = M - A;
  switch (AM.Dimension())
  {
    case 1:
      return true;
    case 2:
      // As U is a unit vector, the determinant's absolute value is the distance from M to the
      // line; the norm of the cross product plays the same part in 3D.
      return std::fabs(Util::Determinant(U, AM)) <= ConstMath::petit;
    case 3:
      return Util::ProdVec_coor(U, AM).Norme() <= ConstMath::petit;
    default:
      KV_ARRET("\nErreur : la dimension de AB est nulle !, suite des calculs impossible\n"
               << "Droite::Appartient_a_la_droite... \n");
  }
}

int Droite::Intersection(const Droite& D, Coordonnee& M) const
{
  const Coordonnee& B = D.A;
  const Coordonnee& V = D.U;
  const Coordonnee AB = B - A;
  int dim = A.Dimension();
  // Sends the 3D points of an axisymmetric problem to the 2D case, where neither the cross product
  // nor the skew test is used.
  if (ParaGlob::AxiSymetrie()) --dim;
  switch (dim)
  {
    case 2:
      // Two unit vectors are parallel when their dot product is close to 1 or -1. Leaving here
      // also keeps c * c - 1 away from zero in the division below.
      if (std::fabs(1. - std::fabs(U * V)) < ConstMath::petit) return 0;  // parallel
      break;
    case 3:
    {
      Coordonnee w = Util::ProdVec_coor(U, V);
      const double nw = w.Norme();
      if (nw <= ConstMath::petit)
      {
        // Parallel: D's point is a common point when D runs along this line.
        const double nab = AB.Norme();
        if (nab > ConstMath::petit && Util::ProdVec_coor(AB / nab, V).Norme() <= ConstMath::petit) M = B;
        return -1;
      }
      w /= nw;
      // Once w is a unit vector normal to both lines, its dot product with AB is the gap between
      // them.
      if (std::fabs(AB * w) >= ConstMath::petit) return 0;  // skew
      break;
    }
    case 1:
      return 0;
    default:
      KV_ARRET("\n erreur, on ne devrait pas passer par ici !!! "
               << "\n *** Droite::Intersection( const Droite & D,Coordonnee& M) \n");
  }
  const double c = U * V;
  // Solves A + s U = B + t V after taking dot products with U and V and eliminating s. With A =
  // (0, 0), U = (1, 0), B = (2, 3) and V = (0, 1), c is 0, t is -3 and M is (2, 0).
  const double t = -((AB * U) * c - AB * V) / (c * c - 1.);
  M = B + t * V;
  return 1;
}

Coordonnee Droite::UneNormale() const
{
  int dim = A.Dimension();
  if (ParaGlob::AxiSymetrie()) ++dim;
  switch (dim)
  {
    case 2:
      return Coordonnee(-U(2), U(1));
    case 4:
      return Coordonnee(-U(2), U(1), 0.);
    case 3:
    {
      Coordonnee v = Util::ProdVec_coor(U, Coordonnee(1., 0., 0.));
      // U along the first axis makes the first product vanish, so the second axis is used instead.
      if (v.Norme() <= ConstMath::petit) v = Util::ProdVec_coor(U, Coordonnee(0., 1., 0.));
      const Coordonnee w = Util::ProdVec_coor(U, v);
      // A generator of our own, reseeded from the counter after each draw: the same calls
      // draw the same values on every run, and other users of rand() are not disturbed.
      std::mt19937 moteur(static_cast<std::mt19937::result_type>(alea));
      const double r = static_cast<double>(moteur() - moteur.min()) /
                       static_cast<double>(moteur.max() - moteur.min());
      ++alea;
      // v and w are perpendicular and of equal length, since U is a unit vector, so no r between 0
      // and 1 can make the sum vanish. At r = 0.5 its length is still about 0.707 times that of v.
      return (1. - r) * w + r * v;
    }
    default:
      KV_ARRET("\n erreur, une droite de dimension " << A.Dimension()
               << " n'a pas de normale definie "
               << "\n Droite::UneNormale() \n");
  }
}

bool Droite::DuMemeCote(const Coordonnee& M1, const Coordonnee& M2) const
{
  KV_VERIF(ParaGlob::Dimension() == 2,
           "\n erreur, la fonction Droite::DuMemeCote(.., n'est pas utilisable pour une dimension "
               << " differente de 2D ");
  // Each determinant's sign tells the side of its point. With A at the origin and U = (1, 0), the
  // points (0, 1) and (0, -2) give opposite signs, a negative product and false.
  return Util::Determinant(U, M1 - A) * Util::Determinant(U, M2 - A) >= 0.;
}

std::ostream& operator<<(std::ostream& sort, const Droite& dr)
{
  sort << " _droite_ " << "\n A= " << dr.A << " U= " << dr.U << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Droite& dr)
{
  std::string mot;
  entree >> mot;
  KV_VERIF(mot == "_droite_", "\nErreur, en lecture d'une instance  Droite "
                                  << " on attendait _droite_ et on a lue: " << mot
                                  << "istream & operator >> (istream & entree, Droite & dr)\n");
  // Both labels are read into mot and dropped unchecked, so the order A then U is what counts.
  entree >> mot >> dr.A >> mot >> dr.U;
  return entree;
}

#undef KV_DIM_DROITE
