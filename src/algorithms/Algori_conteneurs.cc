// Internal containers of an algorithm and its global quantities: the table of names of
// published scalars, the global vectors that can go to the nodes, the per-mesh volumes
// between surface and reference planes, and the copies into the consultable quantities
// of ParaGlob.
#include <algorithm>
#include <string>

#include "algorithms/Algori.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace
{
// Names of the planes of the per-mesh volumes and their component in an entry of
// vol_total2D_avec_plan_ref, in the order they are entered.
struct PlanVolume
{
  const char* nom;  // suffix of the name
  int composante;   // 1 yz, 2 xz, 3 xy
};
const PlanVolume plans[] = {{"xy", 3}, {"yz", 1}, {"xz", 2}};

// The planes of a problem of dimension d: xy only in 3D, xz from 2D, yz always.
bool PlanDuProbleme(const PlanVolume& p, int d) { return p.composante <= d; }

std::string NomVolume(const PlanVolume& p) { return std::string("vol_total2D_avec_plan_") + p.nom; }
std::string NomVolume(const PlanVolume& p, int n) { return NomVolume(p) + "_" + std::to_string(n); }

// The integer container of a registered quantity; another kind stops the run.
int& ConteneurEntier(Enum_GrandeurGlobale g)
{
  TypeQuelconque* q = ParaGlob::param->Mise_a_jour_grandeur_consultable(g);
  auto* v = dynamic_cast<Grandeur_scalaire_entier*>(q->Grandeur_pointee());
  KV_VERIF(v != nullptr, "\n *** erreur la grandeur " << Nom_GrandeurGlobale(g) << " n'est pas un entier ");
  return *v->ConteneurEntier();
}
}  // namespace

void Algori::Preparation_conteneurs_interne(LesMaillages& lesMaillages)
{
  if (listeGrandeurs.count("energie_cinetique") != 0) return;  // already prepared

  const std::pair<const char*, const double*> scalaires[] = {
      {"energie_cinetique", &E_cin_tdt},
      {"energie_interne", &E_int_tdt},
      {"energie_externe", &E_ext_tdt},
      {"energie_bilan", &E_bilan},
      {"quantite_mouvement", &q_mov_tdt},
      {"puissance_acceleration", &P_acc_tdt},
      {"puissance_interne", &P_int_tdt},
      {"puissance_externe", &P_ext_tdt},
      {"puissance_bilan", &bilan_P_tdt},
      {"energie_elastique", &energTotal.EnergieElastique()},
      {"energie_plastique", &energTotal.DissipationPlastique()},
      {"energie_visqueuse", &energTotal.DissipationVisqueuse()},
      {"energie_hourglass", &energHourglass},
      {"energie_penalisation", &energPenalisation},
      {"energie_stabilisation_membrane_biel", &energStabiliMembBiel},
      {"energie_frot_elast", &energFrottement.EnergieElastique()},
      {"energie_frot_plast", &energFrottement.DissipationPlastique()},
      {"energie_frot_visq", &energFrottement.DissipationVisqueuse()},
      {"energie_visco_numerique", &E_visco_numerique_tdt},
      {"energie_bulk_viscosity", &E_bulk},
      {"puissance_bulk_viscosity", &P_bulk},
      {"volume_total_matiere", &volume_total_matiere}};
  for (const auto& s : scalaires) listeGrandeurs[s.first] = s.second;

  static const char* const noms_temps[] = {
      "tpsU_InitAlgo", "tpsU_MiseAJourAlgo", "tpsU_CalEquilibre", "tpsU_MatSmLoc", "tpsU_SmLoc",
      "tpsU_ResSystLineaire", "tpsU_Sauvegarde", "tpsU_SortieFilCalcul", "tpsU_contactMatSmLoc",
      "tpsU_contactSmLoc", "tpsU_CL", "tpsU_CLL", "tpsU_Lois_comp", "tpsU_Metriques", "tpsU_chargement",
      "tpsU_rech_contact", "tempsCalMasse", "tempsCalViscoNum"};
  for (int i = 1; i <= lesTempsCpu.Taille(); ++i) listeGrandeurs[noms_temps[i - 1]] = &lesTempsCpu(i)(1);

  Pointe_volumes_premier_maillage();

  // global vectors that can be passed to the nodes
  int dim = ParaGlob::Dimension();
  if (ParaGlob::AxiSymetrie()) --dim;
  const Grandeur_coordonnee zero{Coordonnee(dim)};
  for (EnumTypeQuelconque e : {FORCE_GENE_EXT, FORCE_GENE_INT, FORCE_GENE_TOT, RESIDU_GLOBAL, DELTA_XI})
    liste_vecteurs_globaux.push_back(TypeQuelconque(e, X1, zero));
  liste_vecteurs_globaux.sort();
  liste_vecteurs_globaux.unique();

  Volumes_par_maillage(lesMaillages);
}

// Per-mesh volumes between surface and reference planes: the table follows the number of
// meshes and the names from the second mesh on are registered.
void Algori::Volumes_par_maillage(LesMaillages& lesMaillages)
{
  const int nb_maillages = lesMaillages.NbMaillage();
  if (vol_total2D_avec_plan_ref.Taille() != nb_maillages)
  {
    // the entries move: the first-mesh names are pointed again
    vol_total2D_avec_plan_ref.Change_taille(0);
    vol_total2D_avec_plan_ref.Change_taille(nb_maillages, Coordonnee(ParaGlob::Dimension()));
    Pointe_volumes_premier_maillage();
  }
  if (!pa.CalVolTotalEntreSurfaceEtPlansRef()) return;
  ParaGlob& para = *ParaGlob::param;
  const int d = ParaGlob::Dimension();
  for (int n = 2; n <= nb_maillages; ++n)
    for (const PlanVolume& p : plans)
    {
      if (!PlanDuProbleme(p, d)) continue;
      const std::string nom = NomVolume(p, n);
      listeGrandeurs[nom] = &vol_total2D_avec_plan_ref(n)(p.composante);
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(VOL_ELEM_AVEC_PLAN_REF, nom, SCALAIRE_DOUBLE);
      if (para.GrandeurGlobal(nom) == nullptr)
      {
        TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(0.));
        para.Ajout_grandeur_consultable(&q, nom);
      }
    }
}

void Algori::Pointe_volumes_premier_maillage()
{
  if (!pa.CalVolTotalEntreSurfaceEtPlansRef()) return;
  const int d = ParaGlob::Dimension();
  for (const PlanVolume& p : plans)
  {
    if (!PlanDuProbleme(p, d)) continue;
    // without any mesh there is no entry to point at: no name rather than a stale address
    if (vol_total2D_avec_plan_ref.Taille() == 0)
      listeGrandeurs.erase(NomVolume(p));
    else
      listeGrandeurs[NomVolume(p)] = &vol_total2D_avec_plan_ref(1)(p.composante);
  }
}

void Algori::Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(EnumTypeCalcul type) const
{
  ConteneurEntier(algo_global_actuel) = static_cast<int>(type);
}

void Algori::Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(int compteur) const
{
  ConteneurEntier(compteur_iteration_algo_global) = compteur;
}

void Algori::Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(int compteur) const
{
  ConteneurEntier(compteur_increment_charge_algo_global) = compteur;
}

void Algori::Transfert_ParaGlob_NORME_CONVERGENCE(double norme) const
{
  ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(norme_de_convergence, norme);
}

void Algori::Transfert_ParaGlob_energies_internesLoisComp() const
{
  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_elastique, energTotal.EnergieElastique());
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_plastique, energTotal.DissipationPlastique());
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_visqueuse, energTotal.DissipationVisqueuse());
}

void Algori::Transfert_ParaGlob_energies_contact() const
{
  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_penalisation, energPenalisation);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_frot_elast, energFrottement.EnergieElastique());
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_frot_plast, energFrottement.DissipationPlastique());
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_frot_visq, energFrottement.DissipationVisqueuse());
}

void Algori::Transfert_ParaGlob_energies_hourglass_bulk_stab() const
{
  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_bulk_viscosity, E_bulk);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_hourglass, energHourglass);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_stabilisation_membrane_biel, energStabiliMembBiel);
}

void Algori::Transfert_ParaGlob_volume_entre_plans() const
{
  if (!pa.CalVolTotalEntreSurfaceEtPlansRef() || vol_total2D_avec_plan_ref.Taille() == 0) return;
  ParaGlob& para = *ParaGlob::param;
  const int d = ParaGlob::Dimension();
  static const Enum_GrandeurGlobale globales[] = {vol_total2D_avec_plan_xy, vol_total2D_avec_plan_yz,
                                                  vol_total2D_avec_plan_xz};
  for (int k = 0; k < 3; ++k)
  {
    const PlanVolume& p = plans[k];
    if (!PlanDuProbleme(p, d)) continue;
    para.Mise_a_jour_grandeur_consultable_Scalaire_double(globales[k], vol_total2D_avec_plan_ref(1)(p.composante));
    for (int n = 2; n <= vol_total2D_avec_plan_ref.Taille(); ++n)
      para.Mise_a_jour_grandeur_consultable_Scalaire_double(NomVolume(p, n), vol_total2D_avec_plan_ref(n)(p.composante));
  }
}
