/*
 * Reduces the element interface to constants: the constructor fills the one-entry tables, and
 * evaluation returns buffers that were set once and are never recomputed. The argument of
 * Phi_point and Dphi_point matters only through its dimension, which must be 1.
 */
#include "reference_elements/GeomPoint.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "geometry/Sqr.h"
#include "frame/Sortie.h"

GeomPoint::GeomPoint()
  : ElemGeomC0(1, 1, 1, 0, 0, POINT, RIEN_INTERPOL, PTI_GAUSS), phi_M(1, 1.), dphi_M(1, 1, 0.)
{
  // The base constructor was given RIEN_INTERPOL, so the real interpolation is set here.
  id_interpol = CONSTANT;
  KSI(1) = 0.;
  // With weight 1 and shape function 1, integrating over the element returns the value at the
  // point.
  WI(1) = 1.;
  tabPhi(1)(1) = 1.;
  tabDphi(1)(1, 1) = 0.;
  ptelem(1) = Coordonnee(0.);
  INVCONNEC(1) = 1;
  IND.Change_taille(1);
  IND(1) = 1;
  // the node takes the value of the single point
  Extrapol_copie(1, 1, 1);
}

GeomPoint::GeomPoint(const GeomPoint& a) : ElemGeomC0(a), phi_M(a.phi_M), dphi_M(a.dphi_M) {}

GeomPoint::~GeomPoint() = default;

ElemGeomC0* GeomPoint::newElemGeomC0(ElemGeomC0*) { return new GeomPoint(*this); }

const Vecteur& GeomPoint::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 1)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 1 "
              << "\nGeomPoint::Phi(Coordonnee& M)";
    Sortie(1);
  }
  return phi_M;
}

const Mat_pleine& GeomPoint::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 1)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 1 "
              << "\nGeomPoint::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  return dphi_M;
}

// The element has no extent, so the tolerance only absorbs rounding around 0.
bool GeomPoint::Interieur(const Coordonnee& M) { return Dabs(M(1)) <= ConstMath::trespetit; }

Coordonnee GeomPoint::Maxi_Coor_dans_directionGM(const Coordonnee&) { return Coordonnee(0.); }
