#ifndef CRISTALINITEABSTRAITE_H
#define CRISTALINITEABSTRAITE_H

// Crystallinity kinetics: the degree of crystallinity X of a point from the history of its
// temperature and pressure. A crystallinity law is owned by a thermo-physical law, which
// creates it from its kind name and calls it at each point; the history of a point is its
// saved state (SaveCrista), committed and rolled back with the point.

#include <iosfwd>

#include "enums/Enum_comp.h"
#include "enums/Enum_crista.h"
#include "enums/Enum_dure.h"

class LesCourbes1D;
class LesFonctions_nD;
class UtilLecture;

class CristaliniteAbstraite
{
 public:
  // Per-point history of a crystallinity law.
  class SaveCrista
  {
   public:
    virtual ~SaveCrista() = default;
    // A copy, owned by the caller.
    virtual SaveCrista* Nevez_SaveCrista() const = 0;
    // Restart record of the point.
    virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
    virtual void Ecriture_base_info(std::ostream& sort, int cas) = 0;
    // Commit of the step (t+dt becomes t) and roll back (t+dt takes the value at t).
    virtual void TdtversT() = 0;
    virtual void TversTdt() = 0;
    // Prints the history on standard output, or on sort.
    virtual void Affiche() const = 0;
    virtual void Affiche(std::ostream& sort) const = 0;
    // Copies a history of the same kind (another kind stops the run).
    virtual SaveCrista& operator=(const SaveCrista& a) = 0;

   protected:
    SaveCrista() = default;
    SaveCrista(const SaveCrista&) = default;
  };

  // Kind CRISTA_PAS_DEFINI.
  CristaliniteAbstraite();
  CristaliniteAbstraite(const CristaliniteAbstraite& a);
  CristaliniteAbstraite& operator=(const CristaliniteAbstraite&) = delete;
  virtual ~CristaliniteAbstraite();

  // A new history for a point, owned by the caller; base: none (null).
  virtual SaveCrista* New_et_Initialise() { return nullptr; }
  // A new history copied from a; base: none (null).
  virtual SaveCrista* New_et_Initialise(const SaveCrista&) { return nullptr; }
  // Prints the law's part of a point's history; base: nothing.
  virtual void AfficheDataSpecif(std::ostream&, SaveCrista*) const {}
  // Prints the law's data on standard output.
  virtual void Affiche() const = 0;
  // Reads the law's block of the command file (from the record after the thermal law's
  // type_de_calcul_= record), within the thermal law loi, which the refusal of a word left on a
  // record names; read errors throw UtilLecture::ErrNouvelleDonnee(-1).
  virtual void LectureDonneesLoiCrista(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                       LesFonctions_nD& lesFonctionsnD, Enum_comp loi) = 0;
  // Sets example coefficients and writes a commented example block into the command file
  // being built.
  virtual void Info_commande_LoisCrista(UtilLecture& entreePrinc) = 0;
  // Rate K(T, P) of the kinetics (temperature in Celsius, relative pressure).
  virtual double fct_KT(const double& P, const double& T) const = 0;
  // Integrates the history of the point over the step from (P_t, T_t) to (P_tdt, T_tdt)
  // and returns X at t+dt. Only TEMPS_tdt is handled: another time stops the run.
  virtual double Cristalinite(const double& P_t, const double& T_t, SaveCrista* saveCrista,
                              const double& P_tdt, const double& T_tdt, Enum_dure temps) = 0;
  // X from the point's stored integral at t+dt (P and T unused).
  virtual double Cristalinite(SaveCrista* saveCrista, const double& P, const double& T) = 0;
  // The law's restart block (case 1 only; other cases read and write nothing).
  virtual void Lecture_don_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D,
                                     LesFonctions_nD& lesFonctionsnD) = 0;
  virtual void Ecriture_don_base_info(std::ostream& sort, int cas) const = 0;

  // The kind of the law.
  Enum_crista Type_Crista() const { return genre_crista; }

  // A new law of the kind, owned by the caller; a kind without class stops the run.
  static CristaliniteAbstraite* New_Cristalinite(Enum_crista genre);
  // A copy of a, of a's class, owned by the caller.
  static CristaliniteAbstraite* New_Cristalinite(const CristaliniteAbstraite& a);

 protected:
  explicit CristaliniteAbstraite(Enum_crista genre);

  SaveCrista* save_crista_en_cours;  // history of the point being computed (not owned; set at each call)
  Enum_crista genre_crista;          // kind of the law
};

#endif
