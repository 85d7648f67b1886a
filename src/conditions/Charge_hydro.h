#ifndef CHARGE_HYDRO_H
#define CHARGE_HYDRO_H

// Data of the two fluid loads. PHydro: hydrostatic pressure, the specific weight of the
// fluid times the depth below a free surface given by its normal N and one of its points
// M, whose coordinates may follow curves of time. PHydrodyna: density of a fluid and the
// three coefficient curves of an aero- or hydrodynamic load. The load manager names them
// Charge::PHydro and Charge::PHydrodyna.
//
// The curves belong to the curve registry and are never deleted here. The restart form
// is the base block's alone: after reading it back, the curves must be bound again by
// Mise_en_place_des_courbes before any use.

#include <iosfwd>

#include "blocks/Bloc.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

class Courbe1D;
class LesCourbes1D;
class UtilLecture;

// ‹reference› PHYDRO, N (2 vectors), M, the specific weight (1 real); each coordinate a
// number or "nom_Xi_" and a curve of time.
class PHydro : public BlocGeneEtVecMultType
{
 public:
  // The hydrostatic pressure follows its depth only: a load function is refused at reading.
  static constexpr bool sans_fonction_de_charge = true;

  // N = M = 0, specific weight 0, no curve.
  PHydro();
  // Copies the block, the curve pointers and the flag.
  PHydro(const PHydro& a) = default;
  PHydro& operator=(const PHydro& a) = default;

  // Reads the block from the current record; a number mistyped is a reading error.
  void Lecture(UtilLecture& entreePrinc);
  // Binds the curves named by the coordinates of N and M (any binding of before is
  // dropped); false after a message when the registry lacks one.
  bool Mise_en_place_des_courbes(LesCourbes1D& lesCourbes1D);
  // The unit normal at the current time (the block's vector 1, valid until the next
  // call). A normal of zero length stops the run.
  const Coordonnee& Direction_N();
  // The point M at the current time (the block's vector 2, valid until the next call).
  const Coordonnee& Point_M();

  bool operator==(const PHydro& a) const { return BlocGeneEtVecMultType::operator==(a); }
  bool operator!=(const PHydro& a) const { return !(*this == a); }

  // Restart form: the base block's; reading drops the bound curves and the flag.
  friend std::istream& operator>>(std::istream& ent, PHydro& a);

 private:
  Tableau<Courbe1D*> tabCourbeN;  // curve of each coordinate of N, null for a number; empty without curve (not owned)
  Tableau<Courbe1D*> tabCourbeM;  // the same for M (not owned)
  bool normale_normee;            // the constant normal has been brought to unit length
  Coordonnee travail;             // work vector of Direction_N and Point_M
};

// ‹reference› P_HYDRODYNA, three curve names ("NULL" for a term not wanted), the density.
class PHydrodyna : public BlocGen
{
 public:
  // The load follows the velocity and its curves only: a load function is refused at reading.
  static constexpr bool sans_fonction_de_charge = true;

  // Names empty, density 0, no curve.
  PHydrodyna();
  // Copies the block and the curve pointers.
  PHydrodyna(const PHydrodyna& a) = default;
  PHydrodyna& operator=(const PHydrodyna& a) = default;

  // Reads the block from the current record; a density mistyped is a reading error.
  void Lecture(UtilLecture& entreePrinc);
  // Binds the three curves; false after a message when the registry lacks one.
  bool Mise_en_place_des_courbes(LesCourbes1D& lesCourbes1D);
  // The curves of fluid friction, normal drag and tangential lift; null when absent or
  // not bound (the registry's).
  Courbe1D* Frot_fluid() const { return frot_fluid; }
  Courbe1D* Coef_aero_n() const { return coef_aero_n; }
  Courbe1D* Coef_aero_t() const { return coef_aero_t; }

  bool operator==(const PHydrodyna& a) const { return BlocGen::operator==(a); }
  bool operator!=(const PHydrodyna& a) const { return !(*this == a); }

  // Restart form: the base block's; reading drops the bound curves.
  friend std::istream& operator>>(std::istream& ent, PHydrodyna& a);

 private:
  Courbe1D* frot_fluid;   // fluid friction coefficient against tangential velocity (not owned)
  Courbe1D* coef_aero_n;  // normal (drag) coefficient against velocity (not owned)
  Courbe1D* coef_aero_t;  // tangential (lift) coefficient against velocity (not owned)
};

#endif
