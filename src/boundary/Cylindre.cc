/*
 * Places points relative to an infinite cylinder held as one circle, whose centre and normal give
 * the axis. Distance_au_Cylindre, Dedans and Projete all call Radial, which removes the axial part
 * of a point, then compare the rest with the radius or scale it. The constructors and circle
 * changes do not ask for a normal, so a circle lacking one stops the run at the first of these
 * queries.
 */
#include "boundary/Cylindre.h"

#include <cmath>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

// Stops unless the problem is 3D.
void Pb_3D(const char* ou)
{
  KV_VERIF(ParaGlob::Dimension() == 3,
           "\nErreur : la dimension est differente de 3 et on veut utiliser un Cylindre ???  " << ou << "\n");
}

// Stops unless dim is 3; returns it.
int Dim_3_cylindre(int dim)
{
  // Called from the member initialiser, so both checks stop before the circle is built.
  Pb_3D("\nCylindre::Cylindre ()");
  KV_VERIF(dim == 3, "\nErreur : la dimension demandee est differente de 3 et on veut utiliser un Cylindre ???  "
                         << "\nCylindre::Cylindre ()\n");
  return dim;
}

// Hands the circle through after the check, so the test runs before the member copy. The circle's
// own normal is not looked at.
const Cercle& Cercle_3D(const Cercle& cer)
{
  Pb_3D("\nCylindre::Cylindre (..");
  return cer;
}

// Stops when the new circle's centre has another dimension than the current one.
void Verif_dim_cercle(const Cercle& ancien, const Cercle& nouveau, const char* ou)
{
  const int dn = nouveau.CentreCercle().Dimension();
  const int da = ancien.CentreCercle().Dimension();
  KV_VERIF(dn == da, "\nErreur : les dimensions du cercle demande n'est pas identique a celle existante !"
                         << "\ndim nouveau = " << dn << ", dim ancien =" << da << ou << "\n");
}

}  // namespace

Cylindre::Cylindre() : cercle(Dim_3_cylindre(3)) {}

Cylindre::Cylindre(int dim) : cercle(Dim_3_cylindre(dim)) {}

Cylindre::Cylindre(const Cercle& cer) : cercle(Cercle_3D(cer)) {}

void Cylindre::Change_cercle(const Cercle& cer)
{
  // The check precedes the assignment, so a mismatch stops with the old circle still in place.
  Verif_dim_cercle(cercle, cer, "\nSphere::Cylindre::Change_cercle( const Cercle& cer)");
  cercle = cer;
}

void Cylindre::change_donnees(const Cercle& cer)
{
  Verif_dim_cercle(cercle, cer, "\nCylindre::change_donnees( const Cercle& cer,const double& haut)");
  cercle = cer;
}

Coordonnee Cylindre::Radial(const Coordonnee& M, const char* ou) const
{
  const Coordonnee* N = cercle.NormaleCercle();
  KV_VERIF(N != nullptr, "\nErreur : la normale au cercle n'est pas defini, "
                             << " l'axe du cylindre est inconnu " << ou << "\n");
  const Coordonnee CM = M - cercle.CentreCercle();
  // Valid because N is a unit vector. With C at the origin, N = (0, 0, 1) and M = (3, 4, 7), the
  // axial part is 7 and the result is (3, 4, 0), of norm 5.
  return CM - (CM * (*N)) * (*N);
}

double Cylindre::Distance_au_Cylindre(const Coordonnee& M) const
{
  return std::fabs(Radial(M, "\nCylindre::Distance_au_Cylindre(..").Norme() - cercle.RayonCercle());
}

bool Cylindre::Dedans(const Coordonnee& M) const
{
  // Strict comparison: a point exactly on the surface is not inside.
  return Radial(M, "\nCylindre::Dedans(..").Norme() < cercle.RayonCercle();
}

Coordonnee Cylindre::Projete(const Coordonnee& M, bool& ok) const
{
  const Coordonnee P = Radial(M, "\nCylindre::Projete(..");
  const double p = P.Norme();
  ok = p >= ConstMath::pasmalpetit;
  // Tested before the division by p; the caller must look at ok before using the point.
  if (!ok) return Coordonnee();  // on the axis: every direction is as near
  return cercle.CentreCercle() + (cercle.RayonCercle() / p) * P;
}

std::ostream& operator<<(std::ostream& sort, const Cylindre& cyl)
{
  sort << " _Cylindre_ " << "\n Cercle= " << cyl.cercle << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Cylindre& cyl)
{
  std::string mot;
  entree >> mot;
  KV_VERIF(mot == "_Cylindre_", "\nErreur, en lecture d'une instance  Cylindre "
                                    << " on attendait _Cylindre_ et on a lue: " << mot
                                    << "istream & operator >> (istream & entree, Cylindre & cer)\n");
  // The label before the circle is read into mot and dropped without being checked.
  entree >> mot >> cyl.cercle;
  return entree;
}
