#ifndef LOI_ISO_THERMO_H
#define LOI_ISO_THERMO_H

// Isotropic thermo-physical law (LOI_ISO_THERMO): dilatation, conductivity, heat capacity
// and compressibility, each a constant or a curve of temperature, an optional
// crystallinity law, and the option of keeping pressure and temperature at each point for
// post-processing. The heat flux is +lambda g^ij dT/dx^j.

#include <iosfwd>

#include "containers/Tableau.h"
#include "laws/framework/CourbeLoi.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/CristaliniteAbstraite.h"

class CoordonneeH;

class Loi_iso_thermo : public CompThermoPhysiqueAbstraite
{
 public:
  // Record of a point: its last pressure and temperature (when post-processing is asked
  // for) and the crystallinity history (when the law has a crystallinity law), both owned
  // and each possibly null. The Tait law's record differs only by its texts.
  class SaveResul_Loi_iso_thermo : public SaveResul
  {
   public:
    // Texts of the restart record and of the display.
    struct Textes
    {
      const char* label_ecrit;    // restart label written
      const char* label_lu;       // restart label expected
      const char* erreur_lecture; // first line of a read error
      const char* ou;             // second line of a read error
      const char* affiche;        // display label
      const char* affiche_crista; // display of the crystallinity part
    };
    // No part.
    SaveResul_Loi_iso_thermo() = default;
    // A (0, 0) pressure-temperature part when avec_stock; crista (owned from now on, may
    // be null) as crystallinity part.
    SaveResul_Loi_iso_thermo(bool avec_stock, CristaliniteAbstraite::SaveCrista* crista);
    // Deep copy.
    SaveResul_Loi_iso_thermo(const SaveResul_Loi_iso_thermo& a);
    ~SaveResul_Loi_iso_thermo() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_iso_thermo(*this); }
    // Copies both parts: a part missing here is made, a part the source lacks is released.
    SaveResul& operator=(const SaveResul& a) override;
    SaveResul_Loi_iso_thermo& operator=(const SaveResul_Loi_iso_thermo& a);
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    // Forwarded to the crystallinity history.
    void TdtversT() override;
    void TversTdt() override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Affiche() const;
    void Affiche(std::ostream& sort) const;

    StockParaInt* stock_para = nullptr;                       // owned, may be null
    CristaliniteAbstraite::SaveCrista* save_crista = nullptr; // owned, may be null

   protected:
    virtual const Textes& Txt() const;
  };

  // Every parameter 0, compressibility ConstMath::trespetit, no curve, no crystallinity.
  Loi_iso_thermo();
  // Shares the registry's curves, copies the inline ones and the crystallinity law.
  Loi_iso_thermo(const Loi_iso_thermo& a);
  ~Loi_iso_thermo() override;

  // ------------------------------------------------------------ the law at a point
  // Always a record: see SaveResul_Loi_iso_thermo.
  SaveResul* New_et_Initialise() override;
  void AfficheDataSpecif(std::ostream& sort, SaveResul* saveTP) const override;
  void Cal_donnees_thermiques(const double& pression_t, SaveResul* saveTP, const Deformation& def,
                              const double& pression_tdt, Enum_dure temps, ThermoDonnee& donnees_thermiques) override;
  // The flux of the point (+lambda g^ij dT/dx^j, metric at t+dt of ex) and its
  // variations, through Flux_tdt; the energies are not touched.
  void Calcul_DfluxH_tdt(const double& pression_t, PtIntegThermiInterne& ptIntegThermi, const double& pression_tdt,
                         DdlElement& tab_ddl, const Deformation& def, Tableau<CoordonneeB>& d_gradTB,
                         Tableau<CoordonneeH>& d_fluxH, ThermoDonnee& donnees_thermiques, EnergieThermi& energ,
                         const EnergieThermi& energ_t, const Met_abstraite::Impli& ex) override;
  // The flux of the point at t+dt and its variations with the element's temperatures,
  // after the thermal data of the point at t+dt (saveResul_en_cours is its record).
  // d_fluxH is resized like d_gradTB.
  void Flux_tdt(const double& pression_t, const double& pression_tdt, const Deformation& def,
                const CoordonneeB& gradTB, const TenseurHH& gijHH, const Tableau<CoordonneeB>& d_gradTB,
                ThermoDonnee& donnees_thermiques, CoordonneeH& fluxH, Tableau<CoordonneeH>& d_fluxH);
  // fluxH = lambda g^ij gradT_j and, for each temperature k of the element,
  // d_fluxH(k) = g^ij (lambda d_gradTB(k)_j + dlambda_dT d_T(k) gradT_j), d_T(k) being the
  // variation of the point's temperature (an empty d_T leaves the second term out).
  static void Calcul_flux(double lambda, double dlambda_dT, const CoordonneeB& gradTB, const TenseurHH& gijHH,
                          const Tableau<CoordonneeB>& d_gradTB, const Tableau<double>& d_T, CoordonneeH& fluxH,
                          Tableau<CoordonneeH>& d_fluxH);
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveTP,
                             std::list<int>& decompte) override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new Loi_iso_thermo(*this); }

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
  int Type_de_calcul() const { return type_de_calcul; }
  // The crystallinity law (owned by this law), or null.
  const CristaliniteAbstraite* Loi_crista() const { return loi_crista; }

 private:
  // Evaluates each parameter that has a curve at temperature_courante.
  void Actualise_parametres();
  // The record of a point of this law (stops the run when saveTP is of another kind).
  SaveResul_Loi_iso_thermo* Save(SaveResul* saveTP) const;

  double alphaT = 0.;           // linear dilatation coefficient
  CourbeLoi fct_alphaT;         // alphaT(T), may be empty
  double compressibilite;       // compressibility coefficient
  CourbeLoi fct_compressibilite;// compressibility(T), may be empty
  double lambda = 0.;           // conductivity
  CourbeLoi fct_lambda;         // lambda(T), may be empty
  double cp = 0.;               // heat capacity
  CourbeLoi fct_cp;             // cp(T), may be empty
  int type_de_calcul = 0;       // 0: no crystallinity
  CristaliniteAbstraite* loi_crista = nullptr;  // crystallinity law (owned), may be null
  bool prepa_sortie_post = false;               // keep pressure and temperature per point
  Tableau<double> d_T;          // work: variation of the point's temperature with the nodes'
};

#endif
