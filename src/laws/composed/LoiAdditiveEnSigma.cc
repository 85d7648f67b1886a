// The additive law: construction and copy, printing, command template, completeness,
// activation of the data of its weightings, equivalent moduli and what it relays to its
// internal laws.

#include "laws/composed/LoiAdditiveEnSigma.h"
#include "laws/composed/MoyenneRapports.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre4/TenseurQ.h"

using SaveAdd = LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma;

// ------------------------------------------------------------------ construction

LoiAdditiveEnSigma::LoiAdditiveEnSigma() : Loi_comp_abstraite(LOI_ADDITIVE_EN_SIGMA, RIEN_CATEGORIE_LOI_COMP, 0) {}

// Deep copy for the laws and local weightings. The cumulated stress and tangent work tensors are
// not taken from a.
LoiAdditiveEnSigma::LoiAdditiveEnSigma(const LoiAdditiveEnSigma& a)
    : Loi_comp_abstraite(a),
      list_completude_calcul(a.list_completude_calcul),
      type_calcul(a.type_calcul),
      tangent_ddl_via_eps(a.tangent_ddl_via_eps),
      avec_ponderation(a.avec_ponderation),
      list_ponderation(a.list_ponderation)
{
  // Each copy needs its own laws, because Libere deletes those it holds: shared pointers would be
  // deleted twice.
  for (const Loi_comp_abstraite* l : a.lois_internes)
    lois_internes.push_back(l->Nouvelle_loi_identique());
  // Null entries are copied as null, so that the positions in the list are preserved.
  for (const Ponderation_TypeQuelconque* p : a.list_ponder_locale)
    list_ponder_locale.push_back(p != nullptr ? new Ponderation_TypeQuelconque(*p) : nullptr);
}

LoiAdditiveEnSigma::~LoiAdditiveEnSigma() { Libere(); }

// Deletes what the law holds by pointer. Lists are emptied and pointers reset, so a second call
// finds nothing left to delete. Lists held by value, such as list_completude_calcul, are left
// alone.
void LoiAdditiveEnSigma::Libere()
{
  for (Loi_comp_abstraite* l : lois_internes)
    delete l;
  lois_internes.clear();
  for (Ponderation_TypeQuelconque* p : list_ponder_locale)
    delete p;
  list_ponder_locale.clear();
  // The table holds plain pointers, so each tensor is deleted before the size goes to 0 and the
  // addresses are lost.
  for (int i = 1; i <= d_sigHH_cumul.Taille(); ++i)
    delete d_sigHH_cumul(i);
  d_sigHH_cumul.Change_taille(0);
  delete d_sigma_deps_inter;
  d_sigma_deps_inter = nullptr;
  delete d_sigma_deps_via_eps;
  d_sigma_deps_via_eps = nullptr;
  delete sig_cumul;
  sig_cumul = nullptr;
}

// ------------------------------------------------------------------ printing, template

void LoiAdditiveEnSigma::Affiche() const
{
  std::cout << "\n .......  loi de comportement loiAdditiveEnSigma ........";
  std::cout << "\n calcul additif " << " sur les contraintes ";
  if (tangent_ddl_via_eps == 1)
    std::cout << "\n utilisation du comportement tangent dsig/deps pour calculer le comportement tangent en ddl ";
  std::cout << (avec_ponderation ? "\n avec ponderation " : "\n sans ponderation ");
  for (size_t i = 0; i < lois_internes.size(); ++i)
  {
    // The index is tested as well as the flag: a law without an entry in list_ponderation is
    // printed with no weighting.
    if (avec_ponderation && i < list_ponderation.size())
    {
      const Ponderation& p = list_ponderation[i];
      std::cout << "\n avec fonctions de ponderation des grandeurs: ";
      for (int k = 1; k <= p.Const_Type_grandeur().Taille(); ++k)
        std::cout << " " << p.Const_Type_grandeur()(k).Nom_plein() << " "
                  << (p.Const_Valeur_aux_noeuds()(k) ? "AuxNoeuds " : "AuPti ");
      std::cout << "\n les courbes: ";
      // A missing curve is shown as an underscore, which keeps the curves lined up with the
      // quantities printed above.
      for (int k = 1; k <= p.Const_C_proport().Taille(); ++k)
        std::cout << (p.Const_C_proport()(k) != nullptr ? p.Const_C_proport()(k)->NomCourbe() : std::string("_"))
                  << " ";
    }
    lois_internes[i]->Affiche();
    // list_completude_calcul runs parallel to lois_internes and must have one entry per law. Its
    // default case covers the complete use of the law.
    switch (list_completude_calcul[i])
    {
      case CONTRAINTE_UNIQUEMENT:
        std::cout << "\n utilisation uniquement des contraintes calculees par cette loi";
        break;
      case TANGENT_UNIQUEMENT:
        std::cout << "\n utilisation uniquement de l'operateur tangent  calcules par cette loi";
        break;
      default: std::cout << "\n utilisation complete de la loi (contraintes et comportement tangent)";
    }
  }
  std::cout << "\n .......  fin de la loi de comportement loiAdditiveEnSigma ........";
}

void LoiAdditiveEnSigma::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  // The question is put before the output stream is examined, so it is asked even when nothing can
  // be written.
  const std::string rep = lect_return_defaut(true, "o");
  std::ofstream* sortie = entreePrinc.Commande_pointInfo();
  if (sortie == nullptr)
    return;
  std::ostream& sort = *sortie;
  // One ISOELAS law, owned here and deleted on return, writes the parameters of all the examples.
  std::unique_ptr<LoiAbstraiteGeneral> iso(LesLoisDeComp::Def_loi("ISOELAS"));
  sort << "\n# .......  loi de comportement loiAdditiveEnSigma ........"
       << "\n#  il faut donner le nom de chaque loi suivi des parametres sur les lignes suivantes"
       << "\n#  puis terminer avec le mot cle: fin_liste_lois_elementaires "
       << "\n# exemple de deux lois elastiques ";
  sort << "\n      ISOELAS # premiere loi isoelas 3D";
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n      ISOELAS # seconde loi isoelas 3D";
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n          fin_liste_lois_elementaires   # ----- fin de loiAdditiveEnSigma" << std::endl;
  // These three answers stop after the short template, already flushed; any other answer goes on
  // with the particular cases.
  if (rep == "o" || rep == "O" || rep == "0")
    return;
  sort << "\n# .......  cas particulier 1) ........"
       << "\n#  il est possible de ne retenir de chaque loi que les contraintes ou que le comportement"
       << "\n#  tangent (utile par exemple pour une loi dont le tangent est singulier), avec l'un des mots cles"
       << "\n#  sigma_seulement_  tangent_seulement_  "
       << "\n#  place apres le nom de la loi, exemple de deux lois elastiques: "
       << "\n#      ISOELAS  tangent_seulement_ # premiere loi isoelas 3D dont on retiens que le comportement tangent";
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n#      ISOELAS  sigma_seulement_ # seconde loi isoelas 3D dont on retiens que les contraintes";
  iso->Info_commande_LoisDeComp(entreePrinc);
  sort << "\n#          fin_liste_lois_elementaires   # ----- fin de loiAdditiveEnSigma"
       << "\n\n \n ";
  sort << "\n# .......  cas particulier 2) ........"
       << "\n#  la somme peut etre ponderee: "
       << "\n#  sigma = f1*sigma1+ f2*sigma2 + ..."
       << "\n#  les f_i sont des fonctions de grandeurs disponibles pendant le calcul; on indique"
       << "\n#  avec_fonction_de_ponderation_ sur la premiere ligne qui suit celle de LOI_ADDITIVE_EN_SIGMA,"
       << "\n#  eventuellement suivi sur la meme ligne de type_calcul= 1 ou 2; puis avant chaque loi:"
       << "\n#  les_grandeur_ponderation= suivi de m couples: un nom de grandeur et AuxNoeuds_ ou AuPti_,"
       << "\n#  termine par fin_grandeur_ponderation_; sur la ligne suivante la ponderation "
       << "\n#   f = Produit_{k=1}^m [ g_k(A_k)] "
       << "\n#  donnee par deb_fonct_ponder= les noms de courbes existantes ou leurs definitions directes"
       << "\n#  (une definition directe termine sa ligne) et fin_fonct_ponder_; sur la ligne suivante le"
       << "\n#  nom de la loi, eventuellement sigma_seulement_ ou tangent_seulement_, puis ses donnees;"
       << "\n#  fin_liste_lois_elementaires sur la derniere ligne. type_calcul 1 (defaut): somme des"
       << "\n#  contraintes ponderees des lois; 2: somme des increments de contrainte ponderes, les"
       << "\n#  contraintes etant cumulees. exemple: "
       << "\n#\t\tmetal  LOI_ADDITIVE_EN_SIGMA   "
       << "\n#\t\t avec_fonction_de_ponderation_ "
       << "\n#\t\t les_grandeur_ponderation= def_equivalente  AuPti_ TEMP AuxNoeuds_  fin_grandeur_ponderation_ "
       << "\n#\t\t deb_fonct_ponder=   nom_fonc_1  nom_fonc_2  fin_fonct_ponder_   "
       << "\n#\t\tISOELAS  "
       << "\n#\t\t\t210000  0.3 "
       << "\n#\t\t  les_grandeur_ponderation= def_equivalente AuPti_ TEMP  AuxNoeuds_ fin_grandeur_ponderation_ "
       << "\n#\t\t  deb_fonct_ponder=   nom_fonc_3  nom_fonc_4  fin_fonct_ponder_   "
       << "\n#\t\tISOELAS  "
       << "\n#\t\t\t300  0.1 "
       << "\n#  fin_liste_lois_elementaires  ";
  sort << "\n#  apres type_calcul= et sa valeur, on peut indiquer tangent_ddl_via_eps= 1 ou 0 (defaut);"
       << "\n#  1 demande le comportement tangent en ddl via dsig/deps * deps/d_ddl "
       << "\n#  "
       << "\n#  " << std::endl;
}

int LoiAdditiveEnSigma::TestComplet()
{
  // The results are multiplied, so one law returning 0 makes the whole incomplete: 1 * 1 * 0 = 0.
  // The loop does not stop at the first 0, which lets each law run its own check.
  int ret = LoiAbstraiteGeneral::TestComplet();
  for (Loi_comp_abstraite* l : lois_internes)
    ret *= l->TestComplet();
  return ret;
}

Enum_comp_3D_CP_DP_1D LoiAdditiveEnSigma::Comportement_3D_CP_DP_1D()
{
  // The first law answers for all of them. The test for an empty list is needed because front() is
  // undefined on an empty container.
  return lois_internes.empty() ? RIEN_COMP_3D_CP_DP_1D : lois_internes.front()->Comportement_3D_CP_DP_1D();
}

// ------------------------------------------------------------------ points

Loi_comp_abstraite::SaveResul* LoiAdditiveEnSigma::New_et_Initialise()
{
  // Builds one save, two zero tensors and two energies per internal law, in the order of
  // lois_internes. The other methods walk laws and saves side by side and depend on this order.
  std::list<SaveResul*> saves;
  std::vector<TenseurHH*> sig, sig_t;
  std::vector<EnergieMeca> en(lois_internes.size()), en_t(lois_internes.size());
  for (Loi_comp_abstraite* l : lois_internes)
  {
    saves.push_back(l->New_et_Initialise());
    sig.push_back(NevezTenseurHH(dimension, 0.));
    sig_t.push_back(NevezTenseurHH(dimension, 0.));
  }
  // The temporaries are deleted right after this call, so the new object must not hold on to the
  // pointers passed here.
  SaveResul* r = new SaveResul_LoiAdditiveEnSigma(saves, sig, sig_t, en, en_t, avec_ponderation);
  for (SaveResul* s : saves)
    delete s;
  for (size_t i = 0; i < sig.size(); ++i)
  {
    delete sig[i];
    delete sig_t[i];
  }
  return r;
}

void LoiAdditiveEnSigma::Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilat, LesPtIntegMecaInterne& lesPtMeca)
{
  if (avec_ponderation)
  {
    // Quantities at integration points that depend on the strain invariants, which have to be
    // switched on before the calculation.
    const Ddl_enum_etendu invariants_eps[] = {Ddl_enum_etendu("def_duale_mises"), Ddl_enum_etendu("Spherique_eps"),
                                              Ddl_enum_etendu("def_equivalente"),
                                              Ddl_enum_etendu("def_duale_mises_maxi"),
                                              Ddl_enum_etendu("vitesse_def_equivalente")};
    const Ddl_enum_etendu spherique_sig("Spherique_sig");
    for (const Ponderation& p : list_ponderation)
      for (int k = 1; k <= p.Const_Type_grandeur().Taille(); ++k)
      {
        const Ddl_enum_etendu& q = p.Const_Type_grandeur()(k);
        if (p.Const_Valeur_aux_noeuds()(k))
        {
          // A nodal quantity is needed at every node, since a single node lacking it stops the
          // program. Where it exists, it is put in service.
          for (int n = 1; n <= tabnoeud.Taille(); ++n)
          {
            if (!tabnoeud(n)->Existe_ici(q.Enum()))
            {
              std::cout << "\n erreur: la grandeur " << q.Nom_plein() << " n'existe pas "
                        << " il n'est pas possible d'utiliser une loi additive ponderee avec cette grandeur "
                        << " il manque sans doute des donnees aux noeuds !!! "
                        << "\n LoiAdditiveEnSigma::Activation_donnees(...";
              Sortie(1);
            }
            tabnoeud(n)->Met_en_service(q.Enum());
          }
          // A nodal quantity asks nothing of the integration points, so the tests below are
          // skipped.
          continue;
        }
        // From here the quantity is read at the integration points, so an element that supplies
        // none cannot use this weighting.
        if (lesPtMeca.NbPti() == 0)
        {
          std::cout << "\n *** erreur la loi additive ponderee ne peut pas s'utiliser ici telle quelle ***"
                    << " demander une modification ! "
                    << "\n \tLoiAdditiveEnSigma::Activation_donnees(.. " << std::endl;
          Sortie(1);
        }
        // One quantity of the group is enough to switch on the strain invariants at all points;
        // Spherique_sig does the same for the stress invariants. EPS11 needs no activation here.
        // Any other quantity gets a message and the loop goes on.
        if (std::find(std::begin(invariants_eps), std::end(invariants_eps), q) != std::end(invariants_eps))
          for (int n = 1; n <= lesPtMeca.NbPti(); ++n)
            lesPtMeca(n).Change_statut_Invariants_deformation(true);
        else if (q == spherique_sig)
          for (int n = 1; n <= lesPtMeca.NbPti(); ++n)
            lesPtMeca(n).Change_statut_Invariants_contrainte(true);
        else if (q.Enum() != EPS11)
          std::cout << "\n erreur, le type de proportion " << q.Nom_plein() << " n'est pas disponible "
                    << " pour l'instant au point d'integration ! "
                    << "\n LoiAdditiveEnSigma::Activation_donnees(.... ";
      }
  }
  // Done with or without weighting, since the internal laws may have data of their own to
  // activate.
  for (Loi_comp_abstraite* l : lois_internes)
    l->Activation_donnees(tabnoeud, dilat, lesPtMeca);
  Activ_donnees(tabnoeud, dilat, lesPtMeca);
}

void LoiAdditiveEnSigma::Verif_et_preparation_acces_grandeurs_locale()
{
  // Without local weightings nothing is requested from the internal laws and no storage is
  // activated.
  if (list_ponder_locale.empty())
    return;
  std::list<EnumTypeQuelconque> types;
  // Collects the types used by the weighting functions. Null entries and weightings without a
  // function contribute nothing.
  for (const Ponderation_TypeQuelconque* p : list_ponder_locale)
    if (p != nullptr && p->C_proport() != nullptr)
    {
      const Tableau<EnumTypeQuelconque>& t = p->C_proport()->Tab_enu_quelconque();
      for (int k = 1; k <= t.Taille(); ++k)
        types.push_back(t(k));
    }
  // unique() removes only neighbouring duplicates, so the sort must come first: b, a, b becomes a,
  // b, b and then a, b.
  types.sort();
  types.unique();
  for (EnumTypeQuelconque e : types)
  {
    // One internal law able to store the quantity is enough; if none can, the weighting could not
    // be evaluated and the program stops.
    const bool existe = std::any_of(lois_internes.begin(), lois_internes.end(), [e](const Loi_comp_abstraite* l) {
      return l->Existe_stockage_grandeurs_quelconques(e);
    });
    if (!existe)
    {
      std::cout << "\n *** erreur d'utilisation de grandeur locale "
                << " la grandeur " << NomTypeQuelconque(e)
                << " n'est pas disponible au niveau des differentes lois de comportement " << std::endl;
      Sortie(1);
    }
  }
  // Reached once every type has a supplier. The full list goes to each law, including types for
  // which that law answered false.
  for (Loi_comp_abstraite* l : lois_internes)
    l->Activation_stockage_grandeurs_quelconques(types);
}

double LoiAdditiveEnSigma::Poids(const SaveResul_LoiAdditiveEnSigma& save, size_t i) const
{
  // The weight belongs to the point and is read from its save. Without weighting, or without an
  // entry for law i, it is 1, which gives the plain sum.
  return (avec_ponderation && i < save.f_ponder.size()) ? save.f_ponder[i] : 1.;
}

bool LoiAdditiveEnSigma::Rapport_compose(SaveResul* s, bool section, double& r, double& pente,
                                         const Vecteur** d) const
{
  // A null save or one of another type gives a null pointer here. Like a number of saves different
  // from the number of laws, it makes the method return false before r is touched.
  auto* a = dynamic_cast<SaveResul_LoiAdditiveEnSigma*>(s);
  if (a == nullptr || a->liste_des_SaveResul.size() != lois_internes.size())
    return false;
  // moyenne is local, so the variation is built in the member d_rapport_somme, which lasts beyond
  // the return but is reused by the next request. A null d skips the variations.
  MoyenneRapports moyenne(d != nullptr ? &d_rapport_somme : nullptr);
  auto is = a->liste_des_SaveResul.begin();
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
  {
    // A law used for its tangent alone brings no stress, hence no share in the mean ratio. The
    // loop header still advances the save iterator, so laws and saves stay paired.
    if (list_completude_calcul[i] == TANGENT_UNIQUEMENT)
      continue;
    const Loi_comp_abstraite& loi = *lois_internes[i];
    double ri = 0., pi = 0.;
    // A law that knows no ratio returns false and is left out of the mean. For a section pi keeps
    // its value 0.
    if (section ? loi.Rapport_section(*is, ri) : loi.Rapport_epaisseur(*is, ri, pi))
    {
      const Vecteur* di = nullptr;
      if (d != nullptr)
        di = section ? loi.d_Rapport_section(*is) : loi.d_Rapport_epaisseur(*is);
      moyenne.Ajoute(Poids(*a, i), ri, pi, di);
    }
  }
  // On failure *d is left unchanged, so callers must look at the return value before using it.
  if (!moyenne.Fin(r, pente))
    return false;
  if (d != nullptr)
    *d = moyenne.Variation();
  return true;
}

bool LoiAdditiveEnSigma::Rapport_epaisseur(SaveResul* s, double& r, double& pente) const
{
  // The null last argument asks for the ratio and slope alone.
  return Rapport_compose(s, false, r, pente, nullptr);
}

const Vecteur* LoiAdditiveEnSigma::d_Rapport_epaisseur(SaveResul*) const
{
  // Nothing is computed here and the save is ignored: the result is the last stored variation,
  // given only while d_epaisseur_valide is set. It therefore belongs to the last point treated,
  // whichever save is passed.
  return d_epaisseur_valide ? &d_epaisseur_derniere : nullptr;
}

bool LoiAdditiveEnSigma::Rapport_section(SaveResul* s, double& r) const
{
  double pente = 0.;
  // The common calculation requires a slope, which has no use for a section and is dropped.
  return Rapport_compose(s, true, r, pente, nullptr);
}

const Vecteur* LoiAdditiveEnSigma::d_Rapport_section(SaveResul* s) const
{
  double r = 0., pente = 0.;
  const Vecteur* d = nullptr;
  // The ratio is recomputed just to obtain its variation. The pointer must be used before the next
  // variation request, which overwrites the same storage.
  return Rapport_compose(s, true, r, pente, &d) ? d : nullptr;
}

double LoiAdditiveEnSigma::Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul)
{
  // The cast to a reference throws std::bad_cast on a save of another type, where Rapport_compose
  // returns false.
  auto& save = dynamic_cast<SaveResul_LoiAdditiveEnSigma&>(*saveResul);
  double E = 0.;
  auto is = save.liste_des_SaveResul.begin();
  // Weighted sum over the laws that supply stresses: weights 0.25 and 0.75 with moduli 200 and 100
  // give 50 + 75 = 125. The iterator advances for skipped laws too. It is a sum, not a mean:
  // nothing divides by the total weight.
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
    if (list_completude_calcul[i] != TANGENT_UNIQUEMENT)
      E += Poids(save, i) * lois_internes[i]->Module_young_equivalent(temps, def, *is);
  return E;
}

double LoiAdditiveEnSigma::Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def,
                                                             SaveResul* saveResul)
{
  auto& save = dynamic_cast<SaveResul_LoiAdditiveEnSigma&>(*saveResul);
  double K = 0.;
  auto is = save.liste_des_SaveResul.begin();
  // Same weighting and same exclusion of tangent-only laws as for the Young modulus, so both
  // moduli describe the same set of laws.
  for (size_t i = 0; i < lois_internes.size(); ++i, ++is)
    if (list_completude_calcul[i] != TANGENT_UNIQUEMENT)
      K += Poids(save, i) * lois_internes[i]->Module_compressibilite_equivalent(temps, def, *is);
  return K;
}

bool LoiAdditiveEnSigma::Compressibilite_equivalente_connue() const
{
  // One contributing law with an unknown modulus is enough to answer false, since the sum would
  // then be incomplete. Tangent-only laws do not count, as they are left out of that sum.
  for (size_t i = 0; i < lois_internes.size(); ++i)
    if (list_completude_calcul[i] != TANGENT_UNIQUEMENT && !lois_internes[i]->Compressibilite_equivalente_connue())
      return false;
  // An empty law knows no modulus, although the loop found no objection.
  return !lois_internes.empty();
}

bool LoiAdditiveEnSigma::Tangente_par_metrique() const
{
  // Here tangent-only laws are not exempted, because they do contribute to the tangent.
  for (const Loi_comp_abstraite* l : lois_internes)
    if (!l->Tangente_par_metrique()) return false;
  return !lois_internes.empty();
}

double LoiAdditiveEnSigma::HsurH0(SaveResul*) const
{
  // Calling this method stops the program through Sortie, so it yields no ratio.
  std::cout << "\n LoiAdditiveEnSigma::HsurH0(.. , methode non implante pour l'instant ";
  Sortie(1);
}

void LoiAdditiveEnSigma::IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca)
{
  // The internal laws receive the same point as this law, so that all of them work on the same
  // integration point.
  for (Loi_comp_abstraite* l : lois_internes)
    l->IndiquePtIntegMecaInterne(ptintmeca);
  Loi_comp_abstraite::IndiquePtIntegMecaInterne(ptintmeca);
}

void LoiAdditiveEnSigma::Derive_des_lois_internes()
{
  // With no internal law the present dimension, category and thermal flag are kept.
  if (lois_internes.empty())
    return;
  // The dimension is taken from the first law and not compared with the others, so the laws are
  // expected to share it.
  Change_dimension(lois_internes.front()->Dimension_loi());
  Enum_categorie_loi_comp cat = lois_internes.front()->Id_categorie();
  // Reset first, so that the flag reflects the current laws alone; one thermo-dependent law is
  // then enough to set it.
  thermo_dependant = false;
  for (Loi_comp_abstraite* l : lois_internes)
  {
    // Starts from the category of the first law and widens it law by law, so the result takes all
    // of them into account.
    cat = Categorie_loi_comp_la_plus_complete(cat, l->Id_categorie());
    if (l->ThermoDependante())
      thermo_dependant = true;
  }
  ChangeCategorie(cat);
}
