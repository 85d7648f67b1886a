#ifndef PRANDTL_REUSS_COMMUN_H
#define PRANDTL_REUSS_COMMUN_H

// What the Prandtl-Reuss laws (3D, 1D, plane strain) share: Young's modulus, Poisson's
// ratio, the hardening curve sigma_bar = f(epsilon_bar) (a registry curve, or one defined
// in place and owned), the tolerance and pass limit of the return; their reading,
// printing, template, completeness and restart record.

#include <string>

#include "laws/framework/CourbeLoi.h"
#include "laws/framework/Loi_comp_abstraite.h"

class Prandtl_Reuss_commun : public Loi_comp_abstraite
{
 public:
  // Data unset: E 0, nu -2, no curve.
  Prandtl_Reuss_commun(Enum_comp id, int dimension, double tolerance);
  Prandtl_Reuss_commun(const Prandtl_Reuss_commun& a) = default;
  ~Prandtl_Reuss_commun() override = default;

  // "E= <E> nu= <nu>" on one record, "loi_ecrouissage <curve>" on the next, then the
  // common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 1 when E, nu and the curve are given and nu lies in (-1, 0.5); else 0, reasons printed.
  int TestComplet() override;
  // The point's cumulated plastic strain at t, in the point results of the law.
  void AfficheDataSpecif(std::ostream& sort, SaveResul* s) const override;
  double Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*) override { return E; }
  // The elastic bulk modulus E / (3 (1 - 2 nu)), known once nu lies in (-1, 0.5).
  double Module_compressibilite_equivalent(Enum_dure, const Deformation&, SaveResul*) override
  {
    return E / (3. * (1. - 2. * nu));
  }
  bool Compressibilite_equivalente_connue() const override { return nu > -1. && nu < 0.5; }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  double Young() const { return E; }
  double Poisson() const { return nu; }
  Courbe1D* Ecrouissage() const { return f_ecrouissage.get(); }
  double Tolerance() const { return tolerance_algorithme; }
  int Nb_boucle_maxi() const { return nb_boucle_maxi; }
  // Sets the data without reading them (the curve owned when named "_").
  void Change_donnees(double E_, double nu_, Courbe1D* f)
  {
    E = E_;
    nu = nu_;
    f_ecrouissage.Change(f);
  }
  // For the tests and the tools: sets the return's controls.
  void Change_controle(double tolerance, int nb_maxi)
  {
    tolerance_algorithme = tolerance;
    nb_boucle_maxi = nb_maxi;
  }

 protected:
  // The class name of the messages, the first line of the print and of the template.
  virtual const char* Nom_classe() const = 0;
  virtual const char* Titre_affiche() const = 0;
  virtual const char* Titre_aide() const = 0;
  // Gives back the tensor temporaries on every exit of a computation.
  struct Liberation
  {
    Liberation() = default;
    ~Liberation();
    Liberation(const Liberation&) = delete;
    Liberation& operator=(const Liberation&) = delete;
  };
  // The checks at the entry of Calcul_SigmaHH (strain of dimension n, as many ddl as
  // metric variations) and of Calcul_DsigmaHH_tdt (also the variation tables long enough,
  // whose common length it gives back).
  void Verifie_sigma(int n, const TenseurBB& epsBB, const DdlElement& tab_ddl, int nb_d_gijBB) const;
  int Verifie_dsigma(int n, const TenseurBB& epsBB, const DdlElement& tab_ddl, const Tableau<TenseurBB*>& d_epsBB,
                     const Tableau<TenseurBB*>& d_gijBB_tdt, const Tableau<TenseurHH*>& d_gijHH_tdt,
                     const Tableau<TenseurHH*>& d_sigHH) const;
  // A return that did not converge is reported and fails the point
  // (ErrNonConvergence_loiDeComportement, the step is then cut); a negative multiplier is
  // reported.
  void Avertissements(bool converge, double lambda, const char* ou) const;

  double E = 0.;    // 0: not defined
  double nu = -2.;  // -2: not defined
  CourbeLoi f_ecrouissage;
  double tolerance_algorithme;
  int nb_boucle_maxi = 100;
};

#endif
