// Introduction of the conditions into the meshes, initial state of the nodes, fixing and
// freeing of blocked degrees of freedom with their groups, over-blocking check, list of the
// blocked unknowns with their global positions.

#include <algorithm>
#include <iostream>
#include <set>
#include <tuple>
#include <vector>

#include "conditions/LesCondLim.h"
#include "elements/Element.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_interpol.h"
#include "frame/ComptageCPU.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {


// Endings of the messages: the tangent check serves both tables, and the ending tells which one
// held the refused condition.
const char* const ligne_init = "\n void LesCondLim::IntroductionDonnees(... ";
const char* const ligne_bloq = "\n void LesCondLim::InitialDonnees(... ";

// Prints texte, then the condition, and stops the run.
[[noreturn]] void Arret_condition(const std::string& texte, const DdlLim& cond)
{
  std::cout << texte << " condition limite : ";
  cond.Affiche();
  std::cout << std::endl;
  Sortie(1);
}

// A displacement named at a node that carries positions stands for the position.
bool Deplacement_sur_positions(Enum_ddl e, const Noeud& noe)
{
  // For example UY at a node that has X1 is treated as X2 by the callers, through UxyzXi.
  return PremierDdlFamille(e) == UX && noe.Existe_ici(X1);
}

// Shell-edge tangent: an edge reference and a TANGENTE_CL condition.
bool Tangente_arete(const Reference& ref, const DdlLim& cond)
{
  return ref.Indic() == 4 && cond.TypeDeCL() == TANGENTE_CL;
}

// Entries of cond applied at node k: all of them, or entry k alone for a field.
void Entrees(const DdlLim& cond, int k, int& premier, int& dernier)
{
  // For a field, k must not exceed the number of entries. IntroductionDonnees checks this against
  // the reference, and the later passes rely on it without testing again.
  premier = cond.Champ() ? k : 1;
  dernier = cond.Champ() ? k : cond.Taille();
}

// Checks of a shell-edge tangent against its elements; nothing is changed. A tangent given
// as a field is refused: its entries cannot be matched with the edges.
void Verif_tangente(LesMaillages* lesMail, const ReferenceAF& ref, const DdlLim& cond, const char* ligne)
{
  if (cond.Champ())
    Arret_condition(std::string("\n erreur: la condition limite de champ n'a pas le meme nombre de ddl bloque") +
                        " que le nombre d'element de la reference associee !! " + ligne,
                    cond);
  const Enum_ddl attendus[3] = {X1, X2, X3};
  const char* const rangs[3] = {"le premier ddl doit etre X1 ", "le deuxieme ddl doit etre X2 ",
                                "le troisieme ddl doit etre X3 "};
  // The entries are read as successive triples X1, X2, X3: for i = 4, (4 - 1) % 3 = 0, so the
  // fourth must be X1 again.
  for (int i = 1; i <= cond.Taille(); ++i)
    if (cond.ElemLim_const(i).Id_nom() != attendus[(i - 1) % 3])
      Arret_condition(std::string("\n erreur: pour l'encastrement ou la symetrie, ") + rangs[(i - 1) % 3] + ligne,
                      cond);
  for (int j = 1; j <= ref.Taille(); ++j)
  {
    const Element& el = lesMail->Element_LesMaille_const(ref.Nbmaille(), ref.NumeroElem(j));
    const int nb = ref.NumeroFA(j);
    // The edge number is checked on the element before the later call that receives it.
    if (!el.AreteExiste(nb))
      Arret_condition("\n erreur: pour l'encastrement ou la symetrie, l'arete nb : " + std::to_string(nb) +
                          " pour l'element " + std::to_string(el.Num_elt_const()) + " n'existe pas !! " + ligne,
                      cond);
    if (!ElementSfe(el.Id_interpolation()))
    {
      std::cout << "\n erreur: pour l'encastrement ou la symetrie, les elements doivent etre "
                << " de type SFE : et non l'element=  ";
      el.Affiche(1);
      Arret_condition(ligne, cond);
    }
    // refused before the calculation by a kind whose curvature would ignore it
    if (const SfeMembT* sfe = dynamic_cast<const SfeMembT*>(&el)) sfe->Verif_tangente_possible(nb);
  }
}

// Adds to noe, as a fixed data in service with zero values, the degree of freedom of d when
// the node lacks it and it is not a displacement standing for a position.
void Ajoute_donnee(const Ddl& d, Noeud& noe, bool choix)
{
  const Enum_ddl e = d.Id_nom();
  // This return also makes repeated calls harmless: when two conditions name the same missing
  // unknown, the first adds it and the second changes nothing.
  if (noe.Existe_ici(e) || Deplacement_sur_positions(e, noe)) return;
  // The copy is turned into a data, so the entry of the condition keeps its own status.
  Ddl a(d);
  a.ChangeVariable_a_Donnee();
  // The unknown must be on the node before its values, its service state or its fixing can be set.
  noe.PlusDdl(a);
  noe.Change_val_0(e, 0.);
  noe.Change_val_t(e, 0.);
  // The values at t+dt are written only if the caller asks for it and the node holds that state.
  if (choix && noe.Tdt()) noe.Change_val_tdt(e, 0.);
  noe.Met_en_service(e);
  // The copied status may already be fixed; fixing it again would count as a second blocking,
  // which Verif_surcharge_blocage looks for.
  if (!noe.Ddl_fixe(e)) noe.Change_fixe(e, true);
}

// A tangent is a condition of the blocages section: as an initial value it has no meaning.
[[noreturn]] void Tangente_non_disponible(const DdlLim& cond)
{
  Arret_condition("\n erreur: une condition de type TANGENTE_CL ne peut pas etre une condition "
                  "d'initialisation \n LesCondLim::Initial(... ",
                  cond);
}

// Stops when e is not meaningful in the space dimension.
void Verif_dim(Enum_ddl e, const std::string& nom_ref, bool initialisation)
{
  // The longer ending of the message appears only above print level 6; the check itself does not
  // depend on the level.
  KV_VERIF(CompatDim(e), (initialisation ? "\n *** erreur, le ddl d'initialisation : "
                                         : "\n *** erreur, le ddl de blocage : ")
                             << Nom_ddl(e) << " pour la reference " << nom_ref
                             << " n'est pas compatible avec la dimension ( " << ParaGlob::Dimension()
                             << ") de l'espace de travail "
                             << (ParaGlob::NiveauImpression() > 6 ? "\n void LesCondLim::Initial(LesMaillages * lesMail) "
                                                                  : "")
                             << std::endl);
}

}  // namespace

void LesCondLim::Ajout_initialisation(const DdlLim& d)
{
  const int n = tabInit.Taille();
  tabInit.Change_taille(n + 1);
  // The table is numbered from 1: with 3 conditions already there, the new one takes place 4.
  tabInit(n + 1) = d;
}

void LesCondLim::IntroductionDonnees(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D*,
                                     LesFonctions_nD* lesFonctionsnD)
{
  ComptageCPU chrono(tempsCL);
  // initial conditions
  for (int i = 1; i <= tabInit.Taille(); ++i)
  {
    const DdlLim& cond = tabInit(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    // A tangent among the initial conditions is only checked here; Initial then stops the run on
    // it.
    if (Tangente_arete(ref0, cond))
    {
      Verif_tangente(lesMail, static_cast<const ReferenceAF&>(ref0), cond, ligne_init);
      continue;
    }
    KV_VERIF(ref0.Indic() == 1, "\n introduction  autre que des noeuds, pas d'action implentee a ce sujet !!"
                                    << "void LesCondLim::IntroductionDonnees(... " << std::endl);
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    // Each node k of the reference will read entry k of the field, so the two sizes must be equal.
    if (cond.Champ() && cond.Taille() != ref.Taille())
      Arret_condition(std::string("\n erreur: la condition limite de champ n'a pas le meme nombre de ddl bloque") +
                          " que le nombre de noeud de la reference associee !! " + ligne_init,
                      cond);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      // False leaves the values at t+dt alone in this pass, which only completes the nodes.
      for (int j = premier; j <= dernier; ++j) Ajoute_donnee(cond.ElemLim_const(j), noe, false);
    }
  }
  // blocked conditions
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (Tangente_arete(ref0, cond))
    {
      Verif_tangente(lesMail, static_cast<const ReferenceAF&>(ref0), cond, ligne_bloq);
      continue;
    }
    KV_VERIF(ref0.Indic() == 1, "\n blocage autre que des noeuds, pas d'action implentee a ce sujet !!"
                                    << "\n void LesCondLim::InitialDonnees(... " << std::endl);
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    if (cond.Champ() && cond.Taille() != ref.Taille())
      Arret_condition(std::string("\n erreur: la condition limite de champ n'a pas le meme nombre de ddl bloque") +
                          " que le nombre de noeud de la reference associee !! " + ligne_bloq,
                      cond);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      // With bounds given by a nD function, the time window depends on the node, so it is
      // refreshed before the activity is tested.
      if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(noe, cond, lesFonctionsnD);
      // The state is taken at time 0, as in Initial.
      const bool actif = cond.Temps_actif(0.);
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      for (int j = premier; j <= dernier; ++j)
      {
        if (actif)
          cond.ElemLim(j).Met_en_service();
        else
          cond.ElemLim(j).Met_hors_service();
        // Done whether the condition is active or not, so that one starting later finds its
        // unknown already on the node.
        Ajoute_donnee(cond.ElemLim_const(j), noe, false);
      }
    }
  }
  nb_maillage = lesMail->NbMaillage();
}

void LesCondLim::Initial(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                         LesFonctions_nD* lesFonctionsnD, bool choix, int cas)
{
  // The initial values are set first, then the blockings, and the checks come last because they
  // need all nodes fixed. IntroductionDonnees must have run before, since the sizes of the fields
  // are not compared here.
  ComptageCPU chrono(tempsCL);
  // initial values
  for (int i = 1; i <= tabInit.Taille(); ++i)
  {
    const DdlLim& cond = tabInit(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (Tangente_arete(ref0, cond)) Tangente_non_disponible(cond);
    KV_VERIF(ref0.Indic() == 1, "\n initialisation autre que des noeuds, pas d'action implentee a ce sujet !!"
                                    << "void LesCondLim::Initial(LesMaillages * lesMail) " << std::endl);
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      for (int j = premier; j <= dernier; ++j)
      {
        const Ddl& d = cond.ElemLim_const(j);
        const Enum_ddl e = d.Id_nom();
        const double v = d.Valeur();
        Verif_dim(e, cond.NomRef(), true);
        if (noe.Existe_ici(e))
        {
          // Both t and t+dt receive the value, so that the first increment starts from the same
          // state on each side.
          noe.Change_val_t(e, v);
          if (choix && noe.Tdt()) noe.Change_val_tdt(e, v);
          // initial positions are never changed
          if (!Meme_famille(e, X1)) noe.Change_val_0(e, v);
          // The other members of the group are added as free, since an initial value does not
          // block anything.
          Init_appart_groupe(noe.UneVariable(e), e, false, noe, cas, choix);
        }
        else
        {
          // A missing unknown is accepted only when it is a displacement standing for a position;
          // otherwise the run stops with its name.
          KV_VERIF(Deplacement_sur_positions(e, noe),
                   "\n erreur, ce ddl ne fait pas partie des ddl attribues"
                       << " par les elements donc inutiles !! ddl = " << Nom_ddl(e)
                       << "\n cas des ddl d'initialisation " << "\n void LesCondLim::Initial(LesMaillages * lesMail) "
                       << std::endl);
          // an initial displacement moves the position of the same direction
          const Enum_ddl p = UxyzXi(e);
          // Added and not assigned: a position of 1.5 with a displacement of 0.1 becomes 1.6 at t
          // while the value at 0 stays 1.5. Two conditions on the same node therefore add up.
          noe.Ajout_val_t(p, v);
          if (choix && noe.Tdt()) noe.Ajout_val_tdt(p, v);
          Init_appart_groupe(noe.UneVariable(p), p, false, noe, cas, choix);
        }
      }
    }
  }
  // blocked degrees of freedom, and the unknowns they hold at every time of the run
  std::set<std::tuple<int, int, int> > tenus;
  // One entry per node and blocked unknown, with the start and end of its window; it becomes
  // fenetres_tenues at the end.
  std::vector<std::pair<std::tuple<int, int, int>, std::pair<double, double> > > fenetres;
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (Tangente_arete(ref0, cond))
    {
      // The form without a node is used, since a tangent belongs to edges.
      if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(cond, lesFonctionsnD);
      // the elements of the edges take the tangent while it applies
      if (cond.Temps_actif(0.))
        Tangente_aux_elements(lesMail, static_cast<const ReferenceAF&>(ref0), cond, true, 0.);
      // A tangent fixes no node and enters neither tenus nor fenetres.
      continue;
    }
    KV_VERIF(ref0.Indic() == 1, "\n blocage autre que des noeuds, pas d'action implentee a ce sujet !!"
                                    << "void LesCondLim::Initial(LesMaillages * lesMail) " << std::endl);
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    // True only for a condition that holds from time 0 with no practical end. A window from 0 to
    // 10 is not counted here, though it does enter fenetres.
    const bool partout = !cond.Temps_depend_nD() && cond.Tmin() <= 0. && cond.Tmax() >= ConstMath::tresgrand;
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      for (int j = premier; j <= dernier; ++j)
      {
        const Enum_ddl e = cond.ElemLim_const(j).Id_nom();
        Verif_dim(e, cond.NomRef(), false);
        if (cond.Temps_depend_nD()) LesCondLim::Mise_a_jour_t_minmax_ddlLim(noe, cond, lesFonctionsnD);
        // Must be evaluated before the node is completed below, because it depends on e being
        // absent.
        const bool sur_position = !noe.Existe_ici(e) && Deplacement_sur_positions(e, noe);
        // The key uses the name really blocked, so a condition on UY and one on X2 at the same
        // node share one key when UY stands for X2.
        const auto cle = std::make_tuple(noe.Num_Mail(), noe.Num_noeud(), static_cast<int>(sur_position ? UxyzXi(e) : e));
        if (partout)
          tenus.insert(cle);
        // Windows driven by a nD function are left out, since their bounds are not constants. A
        // condition not yet active at time 0 is recorded all the same.
        if (!cond.Temps_depend_nD())
          fenetres.emplace_back(cle, std::make_pair(cond.Tmin(), cond.Tmax()));
        if (cond.Temps_actif(0.))
        {
          cond.ElemLim(j).Met_en_service();
          // unknown names stop the run in their registries
          if (!cond.Nom_courbe(j).empty()) lesCourbes1D->Trouve(cond.Nom_courbe(j));
          if (!cond.NomF_charge(j).empty()) lesFonctionsnD->Trouve(cond.NomF_charge(j));
          if (noe.Existe_ici(e))
          {
            // Fixed without testing Ddl_fixe, unlike the added unknowns, so that a second
            // condition on the same unknown does not pass unnoticed by Verif_surcharge_blocage.
            noe.Change_fixe(e, true);
            Init_appart_groupe(noe.UneVariable(e), e, true, noe, cas, choix);
          }
          else if (sur_position)
          {
            const Enum_ddl p = UxyzXi(e);
            // The fixing and the group both bear on the position, because the node has no
            // displacement unknown.
            noe.Change_fixe(p, true);
            Init_appart_groupe(noe.UneVariable(p), p, true, noe, cas, choix);
          }
          else
          {
            // Reached when the node still lacks the unknown; it is added with the status of the
            // condition, without the change to a data made by Ajoute_donnee.
            Ddl a(cond.ElemLim_const(j));
            noe.PlusDdl(a);
            noe.Change_val_0(e, 0.);
            noe.Change_val_t(e, 0.);
            if (choix && noe.Tdt()) noe.Change_val_tdt(e, 0.);
            if (!noe.Ddl_fixe(e)) noe.Change_fixe(e, true);
            Init_appart_groupe(noe.UneVariable(e), e, true, noe, cas, choix);
          }
        }
        else
        {
          cond.ElemLim(j).Met_hors_service();
          // An inactive condition does not fix an unknown that the node already has; it only makes
          // sure that the unknown exists.
          Ajoute_donnee(cond.ElemLim_const(j), noe, choix);
        }
      }
    }
  }
  LesCondLim::Validation_blocage(lesRef, 0.);
  Verif_surcharge_blocage(lesMail, lesRef, 0., cas);
  Verif_strictes_tenues(lesMail, lesRef, tenus);
  // Emptied first, so that calling Initial again does not pile up the windows of the previous
  // call.
  fenetres_tenues.clear();
  for (const auto& f : fenetres)
    fenetres_tenues[f.first].push_back(f.second);
  // Pairs are ordered by start, then by end; Tenu_partout relies on this order to stop at the
  // first gap.
  for (auto& f : fenetres_tenues)
    std::sort(f.second.begin(), f.second.end());
}

bool LesCondLim::Tenu_partout(const Noeud& n, Enum_ddl x, double temps_fin) const
{
  // The name must be the one really blocked, X2 rather than UY where the node has positions, and
  // Initial must have filled the table.
  const auto it = fenetres_tenues.find(std::make_tuple(n.Num_Mail(), n.Num_noeud(), static_cast<int>(x)));
  // An unknown blocked only through nD functions has no window, so the answer is false for it too.
  if (it == fenetres_tenues.end())
    return false;
  // the windows, by their start, joined as long as each starts within the ones before
  double couvert = 0.;
  for (const auto& w : it->second)
  {
    // Windows that touch are joined, as the test is strict. With (0,2), (1,5) and (6,9), couvert
    // goes to 2, then 5, and stops because 6 > 5: the answer is true up to time 5 and false for 9.
    if (w.first > couvert)
      break;
    // The maximum matters when a window lies inside an earlier one: (0,8) then (1,3) must leave 8.
    couvert = std::max(couvert, w.second);
  }
  return couvert >= temps_fin;
}

void LesCondLim::Init_appart_groupe(bool une_variable, Enum_ddl e, bool fixe, Noeud& noeud, int cas, bool choix)
{
  // Outside the combinations of this case, e has no companions to add.
  if (!Dans_combinaison(cas, e)) return;
  const Tableau<Enum_ddl>& groupe = MemeCombinaison(cas, e);
  for (int i = 1; i <= groupe.Taille(); ++i)
  {
    const Enum_ddl f = groupe(i);
    // The caller has already dealt with e itself.
    if (f == e) continue;
    if (noeud.Existe_ici(f))
    {
      // A companion already fixed is left alone, so the group alone does not make it look blocked
      // twice.
      if (fixe && !noeud.Ddl_fixe(f)) noeud.Change_fixe(f, true);
      continue;
    }
    // Companions are added out of service. A fixed variable gives HSFIXE and a free data
    // HS_LISIBLE_LIBRE, each following the state of e.
    const Enum_boolddl statut =
        fixe ? (une_variable ? HSFIXE : HS_LISIBLE_FIXE) : (une_variable ? HSLIBRE : HS_LISIBLE_LIBRE);
    Ddl a(f, 0., statut);
    noeud.PlusDdl(a);
    noeud.Change_val_0(f, 0.);
    noeud.Change_val_t(f, 0.);
    if (choix && noeud.Tdt()) noeud.Change_val_tdt(f, 0.);
  }
}

namespace {

// Fixes or frees e with its group of case cas at noeud (members the node lacks are passed).
void Fixe_groupe(Enum_ddl e, Noeud& noeud, int cas, bool fixer)
{
  // No test of presence on this path: the node must already have e.
  if (!Dans_combinaison(cas, e))
  {
    noeud.Change_fixe(e, fixer);
    return;
  }
  const Tableau<Enum_ddl>& groupe = MemeCombinaison(cas, e);
  for (int i = 1; i <= groupe.Taille(); ++i)
    if (noeud.Existe_ici(groupe(i))) noeud.Change_fixe(groupe(i), fixer);
}

}  // namespace

void LesCondLim::Mise_cl(int posi, DdlLim& ddlLim, Enum_ddl e, Noeud& noeud, int cas)
{
  // The name e is the one at the node and may differ from that of entry posi, for instance X2 for
  // an entry UY.
  Fixe_groupe(e, noeud, cas, true);
  ddlLim.ElemLim(posi).Met_en_service();
}

void LesCondLim::Retire_cl(int posi, DdlLim& ddlLim, Enum_ddl e, Noeud& noeud, int cas)
{
  // Frees the whole group without looking for another condition that may still hold one of its
  // members.
  Fixe_groupe(e, noeud, cas, false);
  ddlLim.ElemLim(posi).Met_hors_service();
}

void LesCondLim::Verif_surcharge_blocage(const LesMaillages* lesMail, const LesReferences* lesRef,
                                         const double& temps, int cas)
{
  const int niveau = ParaGlob::NiveauImpression();
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    const DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (ref0.Indic() != 1) continue;  // shell-edge tangents and other references
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      if (cond.Pas_a_prendre_en_compte(temps)) continue;
      Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      for (int j = premier; j <= dernier; ++j)
      {
        Enum_ddl d = cond.ElemLim_const(j).Id_nom();
        // Resolved to the position as in Initial, so that the unknown examined is the one that was
        // fixed there.
        if (Deplacement_sur_positions(d, noe)) d = UxyzXi(d);
        // Case 0 replaces cas when d is in none of its combinations, so a group is asked for only
        // where one is defined.
        const Tableau<Enum_ddl>& groupe = MemeCombinaison(Dans_combinaison(cas, d) ? cas : 0, d);
        for (int g = 1; g <= groupe.Taille(); ++g)
        {
          const Enum_ddl f = groupe(g);
          if (!noe.Existe_ici(f) || !noe.Ddl_sous_ou_sur_fixe(f)) continue;
          // The detail grows with the print level: one line from 6, a remark from 7, the reference
          // and the condition from 8.
          if (niveau > 5)
          {
            std::cout << "\n ***** ATTENTION *****, le ddl " << Nom_ddl(d) << " du noeud " << noe.Num_noeud()
                      << " du maillage " << lesMail->NomMaillage(ref.Nbmaille()) << " est bloque plusieurs fois";
            if (niveau > 6) std::cout << ", cela indique que plusieurs conditions limites sont supperposees";
            if (niveau > 7)
            {
              std::cout << " \n temps = " << temps << ",  reference de blocage, et ddl limite correspondant";
              ref.Affiche();
              cond.Affiche();
              std::cout << "\nvoid LesCondLim::Initial(LesMaillages * lesMail) " << std::endl;
            }
          }
          // Done at every print level. Since the state is restored at the first condition met, the
          // next ones on the same unknown do not report it again.
          noe.Retour_a_la_normal_sur_ou_sous_fixe(f);
        }
      }
    }
  }
}

Tableau<Ddl>& LesCondLim::Ddl_associe(Ddl& d, Noeud& noeud, Tableau<Ddl>& t, int cas)
{
  // The caller's d is renamed, here and in the loop below: after a group, it carries the name of
  // the last member.
  if (Deplacement_sur_positions(d.Id_nom(), noeud)) d.Change_nom(UxyzXi(d.Id_nom()));
  if (Dans_combinaison(cas, d.Id_nom()))
  {
    const Tableau<Enum_ddl>& groupe = MemeCombinaison(cas, d.Id_nom());
    // The table is not enlarged for a group, and entries beyond the group keep their old content.
    KV_VERIF(t.Taille() >= groupe.Taille(), "\n erreur: tableau de ddl trop petit: " << t.Taille() << " < "
                                                << groupe.Taille() << "\n LesCondLim::Ddl_associe(... "
                                                << std::endl);
    for (int i = 1; i <= groupe.Taille(); ++i)
    {
      d.Change_nom(groupe(i));
      t(i) = d;
    }
  }
  else
  {
    // The table shrinks to one entry, so the caller must size it again before a call that meets a
    // larger group.
    t.Change_taille(1);
    t(1) = d;
  }
  return t;
}

std::list<LesCondLim::Gene_asso> LesCondLim::Tableau_indice(const LesMaillages* lesMail,
                                                            const Tableau<Nb_assemb>& t_cas,
                                                            const LesReferences* lesRef, const double& temps,
                                                            int cas, Enum_ddl du_pas)
{
  // No duplicates are removed: an unknown blocked by two active conditions appears twice.
  std::list<Gene_asso> liste;
  for (int i = 1; i <= tabBloq.Taille(); ++i)
  {
    const DdlLim& cond = tabBloq(i);
    const Reference& ref0 = lesRef->Trouve(cond.NomRef(), cond.NomMaillage());
    if (ref0.Indic() != 1) continue;
    const ReferenceNE& ref = static_cast<const ReferenceNE&>(ref0);
    for (int k = 1; k <= ref.Taille(); ++k)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(ref.Nbmaille(), ref.Numero(k));
      int premier, dernier;
      Entrees(cond, k, premier, dernier);
      for (int j = premier; j <= dernier; ++j)
      {
        Enum_ddl e = cond.ElemLim_const(j).Id_nom();
        if (Deplacement_sur_positions(e, noe)) e = UxyzXi(e);
        if (!noe.Existe_ici(e) || !noe.UneVariable(e)) break;
        if (ParaGlob::AxiSymetrie() && FoncDim(e))
        {
          const Enum_ddl fam = PremierDdlFamille(e);
          // In axisymmetry, direction 3 of these three families is not listed; other families that
          // depend on the dimension only give the message and go on.
          if ((fam == X1 && e == X3) || (fam == V1 && e == V3) || (fam == GAMMA1 && e == GAMMA3)) break;
          if (fam != X1 && fam != V1 && fam != GAMMA1)
            std::cout << "\n *** erreur pour l'instant en axi, seules les cas "
                      << " Xi, Vi, GAMMAi sont pris en compte pour les CL selon dir 3 "
                      << " \n LesCondLim::Tableau_indice(... " << std::endl;
        }
        // For the family du_pas, the window is also tested with its start included and its end
        // excluded: from 0 to 1, time 0 counts and time 1 does not. NU_DDL turns this second test
        // off.
        const bool actif = cond.Temps_actif(temps) || (du_pas != NU_DDL && Meme_famille(e, du_pas) &&
                                                        cond.Tmin() <= temps && temps < cond.Tmax());
        if (!(cas == 0 || Dans_combinaison(cas, e)) || !actif) continue;
        if (cas == 0)
        {
          Tableau<int> p(1);
          // The position is kept as the node returns it, without the -1 filter used when imposing
          // on the system.
          p(1) = noe.Pointeur_assemblage(e, t_cas(1).n);
          liste.push_back(Gene_asso(e, p));
        }
        else if (cas == 1)
        {
          const Tableau<Enum_ddl>& groupe = MemeCombinaison(cas, e);
          Tableau<int> p(3);
          // Member g of the group is located in assembly case g, so t_cas and the group both need
          // three entries. The item keeps the name of the blocked unknown, whatever its rank in
          // the group.
          for (int g = 1; g <= 3; ++g) p(g) = noe.Pointeur_assemblage(groupe(g), t_cas(g).n);
          liste.push_back(Gene_asso(e, p));
        }
      }
    }
  }
  return liste;
}
