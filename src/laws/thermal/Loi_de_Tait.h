#ifndef LOI_DE_TAIT_H
#define LOI_DE_TAIT_H

// Thermo-physical law with the two-domain Tait equation of state (LOI_DE_TAIT): the
// specific volume in pressure and temperature, with a transition temperature that depends
// on pressure, gives the linear dilatation and compressibility coefficients handed to the
// mechanical law. Conductivity and heat capacity are constants or curves of temperature;
// a crystallinity law may be attached. It gives no heat flux.

#include <iosfwd>

#include "laws/framework/CourbeLoi.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/CristaliniteAbstraite.h"
#include "laws/thermal/Loi_iso_thermo.h"

class Loi_de_Tait : public CompThermoPhysiqueAbstraite
{
 public:
  // Record of a point: the same parts and operations as the isotropic law's, under the
  // label S_R_LoiTait.
  class SaveResul_Loi_de_Tait final : public Loi_iso_thermo::SaveResul_Loi_iso_thermo
  {
   public:
    using SaveResul_Loi_iso_thermo::SaveResul_Loi_iso_thermo;
    using SaveResul_Loi_iso_thermo::operator=;
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_de_Tait(*this); }

   protected:
    const Textes& Txt() const override;
  };

  // Every coefficient 0, no curve, no crystallinity.
  Loi_de_Tait();
  // Shares the registry's curves, copies the inline ones and the crystallinity law.
  Loi_de_Tait(const Loi_de_Tait& a);
  ~Loi_de_Tait() override;

  // ------------------------------------------------------------ the law at a point
  // Null without post-processing and without crystallinity law; else a record with a
  // (0, 0) pressure-temperature part and the crystallinity history when there is a law.
  SaveResul* New_et_Initialise() override;
  void AfficheDataSpecif(std::ostream& sort, SaveResul* saveTP) const override;
  // A negative pressure at t+dt (tension) counts as 0.
  void Cal_donnees_thermiques(const double& pression_t, SaveResul* saveTP, const Deformation& def,
                              const double& pression_tdt, Enum_dure temps, ThermoDonnee& donnees_thermiques) override;
  // The transition temperature and the specific volume at the pressure P and at
  // temperature_courante; sets alphaT = (dV/dT)/(3 V), compressibilite = -(dV/dP)/V0 and,
  // from their curves, lambda and cp. Stops the run when B(T), 1 + P/B or the volume
  // vanish, or 1 + P/B <= 0.
  void Calcul_diff_valeurs(double P, double& Ttrans, double& Vspe);
  // The law gives no heat flux: stops the run with its message.
  void Calcul_DfluxH_tdt(const double& pression_t, PtIntegThermiInterne& ptIntegThermi, const double& pression_tdt,
                         DdlElement& tab_ddl, const Deformation& def, Tableau<CoordonneeB>& d_gradTB,
                         Tableau<CoordonneeH>& d_fluxH, ThermoDonnee& donnees_thermiques, EnergieThermi& energ,
                         const EnergieThermi& energ_t, const Met_abstraite::Impli& ex) override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveTP,
                             std::list<int>& decompte) override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new Loi_de_Tait(*this); }

  // ------------------------------------------------------------ reading, printing, restart
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  int TestComplet() override { return LoiAbstraiteGeneral::TestComplet(); }
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;

  // ------------------------------------------------------------ accessors
  double AlphaT() const { return alphaT; }
  double Compressibilite() const { return compressibilite; }
  double Lambda() const { return lambda; }
  double Cp() const { return cp; }
  bool Prepa_sortie_post() const { return prepa_sortie_post; }
  // The crystallinity law (owned by this law), or null.
  const CristaliniteAbstraite* Loi_crista() const { return loi_crista; }

 private:
  using SaveTait = Loi_iso_thermo::SaveResul_Loi_iso_thermo;
  // The record of a point of this law (stops the run when saveTP is of another kind).
  SaveTait* Save(SaveResul* saveTP) const;

  double alphaT = 0.;           // linear dilatation coefficient, computed
  double compressibilite = 0.;  // compressibility coefficient, computed
  double lambda = 0.;           // conductivity
  CourbeLoi fct_lambda;         // lambda(T), may be empty
  double cp = 0.;               // heat capacity
  CourbeLoi fct_cp;             // cp(T), may be empty
  double b1s = 0., b2s = 0., b3s = 0., b4s = 0.;  // solid domain
  double b1m = 0., b2m = 0., b3m = 0., b4m = 0.;  // melt domain
  double b5 = 0., b6 = 0., b7 = 0., b8 = 0., b9 = 0.;  // reference temperature, transition
  int type_de_calcul = 0;       // 0: no crystallinity
  CristaliniteAbstraite* loi_crista = nullptr;  // crystallinity law (owned), may be null
  bool prepa_sortie_post = false;               // keep pressure and temperature per point
};

#endif
