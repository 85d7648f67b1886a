#ifndef PILOTE_FIXTURE_H
#define PILOTE_FIXTURE_H

// Fixture of the law driver tests: one 8-node hexahedron, distorted at 0 and moving to t
// and t+dt, with a temperature at its nodes, its metric, its Deformation and the storage
// an element's loop hands a driver for one integration point; and a small law that
// records its calls and throws on demand.

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "enums/Enum_type_deformation.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomHexalin.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace pilotetest {

// Stretch, shear and a little rotation from a distorted cube, s = 0.5 at t, 1 at t+dt.
inline Coordonnee Position(const Coordonnee& p, double s)
{
  const Coordonnee X(1.1 * p(1) + 0.2 * p(2) * p(3) + 0.05, 0.9 * p(2) + 0.1 * p(1) * p(1),
                     1.2 * p(3) - 0.15 * p(1) * p(2));
  return Coordonnee(X(1) + s * (0.25 * X(1) + 0.1 * X(2)), X(2) + s * (-0.08 * X(1) + 0.12 * X(2)),
                    X(3) + s * (0.06 * X(1) - 0.1 * X(3)));
}

// Temperatures of every node at 0, t and t+dt.
constexpr double T0 = 20., Tt = 25., Ttdt = 30.;

// The element and the storage of one integration point.
struct Hexa
{
  std::unique_ptr<ParaGlob> para;
  ParaAlgoControle pa;
  GeomHexalin el{8};
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> tab;
  DdlElement tab_ddl;
  std::unique_ptr<Met_abstraite> met;
  std::unique_ptr<Deformation> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;
  PtIntegMecaInterne pt{3};
  Tableau<TenseurBB*> d_epsBB;
  Tableau<TenseurHH*> d_sigHH;
  Vecteur d_jacobien;
  EnergieMeca energ, energ_t;
  double jacobien = 0.;

  explicit Hexa(Enum_type_deformation type)
      : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), tab(8), tab_ddl(8, 3)
  {
    pa.Modif_temps(1., 0.1);
    Tableau<Enum_variable_metrique> liste(id_gradVBB_tdt);
    for (int v = iM0; v <= id_gradVBB_tdt; v++) liste(v) = static_cast<Enum_variable_metrique>(v);
    for (int r = 1; r <= 8; r++)
    {
      const Coordonnee& p = el.PtelemRef()(r);
      const Coordonnee X0 = Position(p, 0.);
      Tableau<Ddl> ddl(4);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X0(i), LIBRE);
      ddl(4) = Ddl(TEMP, T0, LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(r, X0, Position(p, 0.5), Position(p, 1.), ddl, 1));
      tab(r) = noeuds.back().get();
      tab(r)->Change_val_0(TEMP, T0);
      tab(r)->Change_val_t(TEMP, Tt);
      tab(r)->Change_val_tdt(TEMP, Ttdt);
      for (int i = 1; i <= 3; i++) tab_ddl.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
    }
    met = std::make_unique<Met_abstraite>(3, 3, tab_ddl, liste, 8);
    def = std::make_unique<Deformation>(*met, tab, el.TaDphi(), el.TaPhi(), type);
    for (int p = 1; p <= el.Nbi(); p++) save.emplace_back(def->New_et_Initialise());
    d_epsBB.Change_taille(met->Nbddl_x());
    d_sigHH.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_epsBB.Taille(); i++)
    {
      d_epsBB(i) = NevezTenseurBB(3);
      d_sigHH(i) = NevezTenseurHH(3);
    }
    d_jacobien.Change_taille(met->Nbddl_x());
    Point(1);
  }
  ~Hexa()
  {
    pa.Modif_temps(0., 0.);
    for (int i = 1; i <= d_epsBB.Taille(); i++)
    {
      delete d_epsBB(i);
      delete d_sigHH(i);
    }
  }
  Hexa(const Hexa&) = delete;
  Hexa& operator=(const Hexa&) = delete;

  // Sets integration point p on the Deformation, as an element's loop does.
  void Point(int p)
  {
    def->ChangeNumInteg(p);
    def->Mise_a_jour_data_specif(save[p - 1].get());
  }
};

// What the test law throws from its stress operation or its working quantities.
enum class Lancer { rien, sortie, sortie_finale, non_convergence_1, runtime, entier };

inline void Lance(Lancer l)
{
  switch (l)
  {
    case Lancer::rien: return;
    case Lancer::sortie: throw ErrSortie();
    case Lancer::sortie_finale: throw ErrSortieFinale();
    case Lancer::non_convergence_1: throw ErrNonConvergence_loiDeComportement(1);
    case Lancer::runtime: throw std::runtime_error("panne");
    case Lancer::entier: throw 3;
  }
}

// A law whose stress is sigma^ij = 2 eps^ij (raised with g^ij at the end of the step);
// it writes a mark into d_epsBB(1) and records what it was given.
class LoiEssai : public Loi_comp_abstraite
{
 public:
  explicit LoiEssai(Enum_type_deformation type, Enum_comp id = ISOELAS, int dim = 3)
      : Loi_comp_abstraite(id, CAT_MECANIQUE, dim)
  {
    type_de_deformation = type;
  }
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  double HsurH0(SaveResul*) const override { return 0.75; }
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiEssai(*this); }
  void Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement&, TenseurBB&, TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB,
                      TenseurBB&, TenseurBB&, TenseurHH& gijHH, Tableau<TenseurBB*>&, double&, double&,
                      TenseurHH& sigHH, EnergieMeca&, const EnergieMeca&, double& K, double& G,
                      const Met_abstraite::Expli_t_tdt&) override
  {
    ++nb_contrainte;
    Lance(dans_contrainte);
    Contrainte(epsBB, gijHH, sigHH);
    K = 3.;
    G = 1.;
  }
  void Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement&, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
                           Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB,
                           TenseurBB&, TenseurBB&, TenseurHH& gijHH, Tableau<TenseurBB*>&, Tableau<TenseurHH*>&,
                           double&, double&, Vecteur&, TenseurHH& sigHH, Tableau<TenseurHH*>&, EnergieMeca&,
                           const EnergieMeca&, double& K, double& G, const Met_abstraite::Impli&) override
  {
    ++nb_contrainte;
    Lance(dans_contrainte);
    Contrainte(epsBB, gijHH, sigHH);
    if (contrainte_nan) sigHH.Coor(1, 1) = std::nan("");
    d_epsBB(1)->Coor(1, 1) = marque;
    K = 3.;
    G = 1.;
  }
  // UMAT mode: sigma = 2 eps in the orthonormal frame, elastic energy 5, plastic
  // dissipation that of t plus 1
  void Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB& DepsBB, TenseurBB& epsBB, TenseurBB&, double&, double&,
                          TenseurHH& sigHH, TenseurHHHH&, EnergieMeca& energ, const EnergieMeca& energ_t, double& K,
                          double& G, const Met_abstraite::Umat_cont&) override
  {
    ++nb_contrainte;
    Lance(dans_contrainte);
    const int d = epsBB.Dimension();
    for (int i = 1; i <= d; i++)
      for (int j = 1; j <= i; j++) sigHH.Coor(i, j) = 2. * epsBB(i, j);
    deps_recu = DepsBB(1, 1);
    energ = EnergieMeca(5., energ_t.DissipationPlastique() + 1., 0.);
    K = 3.;
    G = 1.;
  }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli, const Met_abstraite::Umat_cont*,
                             const List_io<Ddl_etendu>*, const List_io<const TypeQuelconque*>*) override
  {
    Lance(dans_travail);
    temps_travail = temps;
    impli_donne = ex_impli != nullptr;
    expli_donne = ex_expli != nullptr;
    alpha_recu = dTP.Dilatation();
    dilatation_vue = dilatation;
    temperature_en_vigueur = temperature == nullptr ? -1. : *temperature;
  }
  void RepercuteChangeTemperature(Enum_dure temps) override
  {
    ++nb_repercute;
    dernier_repercute = temps;
  }

  // sigma^ij = 2 g^ik eps_kl g^lj
  static void Contrainte(const TenseurBB& epsBB, const TenseurHH& gijHH, TenseurHH& sigHH)
  {
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= i; j++)
      {
        double s = 0.;
        for (int k = 1; k <= 3; k++)
          for (int l = 1; l <= 3; l++) s += gijHH(i, k) * epsBB(k, l) * gijHH(l, j);
        sigHH.Coor(i, j) = 2. * s;
      }
  }

  // access to the protected state for the tests
  void Niveau(int n) { permet_affichage = n; }
  double Temperature_0() const { return temperature_0; }
  double Temperature_t() const { return temperature_t; }
  double Temperature_tdt() const { return temperature_tdt; }
  const Deformation* Def_en_cours() const { return def_en_cours; }
  const TenseurBB* EpsBB_therm() const { return epsBB_therm; }

  static constexpr double marque = 123.;
  Lancer dans_contrainte = Lancer::rien;
  Lancer dans_travail = Lancer::rien;
  bool contrainte_nan = false;  // the implicit stress comes out not a number
  int nb_contrainte = 0;
  Enum_dure temps_travail = TEMPS_0;
  bool impli_donne = false, expli_donne = false, dilatation_vue = false;
  double alpha_recu = -1., temperature_en_vigueur = -1., deps_recu = -1.;
  int nb_repercute = 0;  // calls of RepercuteChangeTemperature, and the last time given
  Enum_dure dernier_repercute = TEMPS_0;
};

}  // namespace pilotetest

#endif
