// Creating, merging, deleting and deriving meshes of the collection.

#include "mesh/LesMaillages.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <unordered_set>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"

// ---------------------------------------------------------------- helpers

namespace {

// A mesh name becomes a file name when the mesh is written: one that could leave the run
// folder is refused.
void Verifie_nom_nouveau(const std::string& nom, const char* methode)
{
  KV_VERIF(Maillage::Nom_maillage_sur(nom), "\n erreur *** nom de maillage refuse : \"" << nom << "\""
                                                << "\n un nom de maillage devient un nom de fichier : il ne doit"
                                                << " contenir ni '/', ni '\\', ni '..', ni caractere non"
                                                << " imprimable, et ne doit pas commencer par '-' "
                                                << "\n " << methode << std::endl);
}

}  // namespace

// The allocated count grows by whole steps of pasAllocation until n slots fit, and it is not
// reduced here. With a step of 5 and 5 slots, asking for 6 gives 10. The step must be positive, or
// the loop would not end.
void LesMaillages::Agrandit_table(int n)
{
  while (nbMaillageAlloue < n)
    nbMaillageAlloue += pasAllocation;
  // The table is resized only when it is shorter than the allocated count, so a call whose n
  // already fits leaves the slots as they are.
  if (tabMaillage.Taille() < nbMaillageAlloue)
    tabMaillage.Change_taille(nbMaillageAlloue);
}

// At least one suffix is added, even when base itself is free, then more until NumMaillage finds
// no mesh of that name: "plaque" gives "plaque_nevez", or "plaque_nevez_nevez" if the first is
// taken.
std::string LesMaillages::Nom_derive(const std::string& base) const
{
  std::string nom = base + "_nevez";
  while (NumMaillage(nom) != 0)
    nom += "_nevez";
  return nom;
}

void LesMaillages::Copie_references(int source, int cible, LesReferences& refs)
{
  // The store is walked first and filled after: adding during the walk would move it.
  std::vector<std::unique_ptr<Reference> > copies;
  for (const Reference* ref = refs.Init_et_Premiere(); ref != nullptr; ref = refs.Reference_suivante())
    if (ref->Nbmaille() == source)
    {
      // The vector owns each copy until release() hands it to the store. The mesh number is
      // changed before that, so the store does not receive a second reference of the same name
      // under the source number.
      copies.emplace_back(ref->Nevez_Ref_copie());
      copies.back()->Change_Nbmaille(cible);
    }
  for (auto& c : copies)
    refs.Ajout_reference(c.release());
}

// Appends a copy of mesh i as the last mesh and gives it copies of the references of i. The caller
// supplies a valid i and a name not in use, as neither is checked here. The result refers to the
// mesh object, not to its slot, so a later growth of the table does not invalidate it.
Maillage& LesMaillages::Stocke_copie(int i, const std::string& nom, LesReferences& refs)
{
  // Mesh numbers run from 1 to nbMaillageTotal without gaps, so the new number is also the new
  // count. The table has to grow before slot num is written.
  const int num = nbMaillageTotal + 1;
  Agrandit_table(num);
  tabMaillage(num) = new Maillage(mapNomMail, num, nom, *tabMaillage(i));
  nbMaillageTotal = num;
  Copie_references(i, num, refs);
  return *tabMaillage(num);
}

// ---------------------------------------------------------------- creation, deletion

int LesMaillages::Creation_nouveau_maillage(std::list<Noeud*>& noeuds, std::list<Element*>& elements,
                                            const std::string& nom)
{
  // The name is tested before the table or the count changes, so a refused name leaves the
  // collection as it was.
  Verifie_nom_nouveau(nom, "LesMaillages::Creation_nouveau_maillage(...");
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " debut de l'ajout d'un nouveau maillage ";
  const int num = nbMaillageTotal + 1;
  Agrandit_table(num);
  tabMaillage(num) = new Maillage(mapNomMail, ParaGlob::Dimension(), noeuds, elements, num, nom);
  nbMaillageTotal = num;
  lesRef->NbMaille(num);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " fin de l'ajout d'un nouveau maillage ";
  return num;
}

// Slots are set to null, not removed, so readers of these four tables must accept null entries.
// The test reads the mesh number inside each reference, so this has to run while the references of
// mesh a still exist.
void LesMaillages::Oublie_maillage(int a)
{
  Tableau<const Reference*>* groupes[4] = {&ref_integ_vol, &ref_integ_vol_t, &ref_statistique, &ref_statistique_t};
  for (Tableau<const Reference*>* g : groupes)
    for (int k = 1; k <= g->Taille(); ++k)
      if ((*g)(k) != nullptr && (*g)(k)->Nbmaille() == a)
        (*g)(k) = nullptr;
}

namespace {

// Drops slot a of a per-mesh table (when it has one) and keeps at most n slots.
template <class T>
void Retire_case(Tableau<T>& t, int a, int n)
{
  // A table shorter than a has no slot for the mesh and stays as it is. Otherwise the later slots
  // move down by one: with 4 slots, a = 2 and n = 3, slots 3 and 4 become 2 and 3 and the size
  // becomes 3.
  const int taille = t.Taille();
  if (taille < a)
    return;
  for (int i = a; i < taille; ++i)
    t(i) = t(i + 1);
  t.Change_taille(std::min(taille - 1, n));
}

}  // namespace

void LesMaillages::Suppression_maillage(const std::string& nom_a_supprimer, bool avec_noeuds_elements)
{
  // An unknown name is not an error: the call returns with nothing changed.
  const int a = NumMaillage(nom_a_supprimer);
  if (a == 0)
    return;
  // The name dies with the mesh.
  const std::string nom = nom_a_supprimer;
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " delet of the mesh " << nom;

  // Assembly cases that numbered unknowns of mesh a lose them: the nodes that remain are
  // noted now, in their order in the case, to be numbered again once the meshes have
  // moved. A case without unknowns of mesh a keeps its positions.
  std::vector<std::pair<int, Tableau<Noeud*> > > a_renumeroter;
  for (int n = 1; n <= t_i_n.Taille(); ++n)
  {
    const Tableau<Posi_ddl_noeud>& t = t_i_n(n);
    bool touche = false;
    for (int p = 1; p <= t.Taille() && !touche; ++p)
      touche = t(p).Const_Nb_maillage() == a;
    if (!touche)
      continue;
    std::vector<Noeud*> restent;
    std::unordered_set<const Noeud*> vus;
    for (int p = 1; p <= t.Taille(); ++p)
      if (t(p).Const_Nb_maillage() != a)
      {
        // The position is turned into its node while the mesh numbers it holds are still valid,
        // that is before any mesh is deleted or renumbered.
        Noeud* noe = &Noeud_de(t(p));
        // A node has one entry per unknown, so the set lets only its first occurrence through:
        // entries for nodes A, A, B give the list A, B.
        if (vus.insert(noe).second)
          restent.push_back(noe);
      }
    Tableau<Noeud*> tab(static_cast<int>(restent.size()));
    for (int j = 1; j <= tab.Taille(); ++j)
      tab(j) = restent[j - 1];
    a_renumeroter.emplace_back(n, tab);
  }
  // The pointers to the references of mesh a are cleared before those references leave the store
  // further down, since their mesh number could not be read afterwards.
  Oublie_maillage(a);

  Maillage* m = tabMaillage(a);
  // When the nodes and elements are to be kept, the mesh must be prepared before the delete, so
  // that its destructor leaves them alive.
  if (!avec_noeuds_elements)
    m->Preparation_destruction_avec_conservation_noeuds_elements();
  delete m;
  tabMaillage(a) = nullptr;
  lesRef->Supprime_tour_lesRef_un_maillage(a, true);
  mapNomMail.erase(nom);

  --nbMaillageTotal;
  // Closing the gap keeps the numbers contiguous: with 4 meshes and a = 2, meshes 3 and 4 move to
  // slots 2 and 3 and are told their new numbers. The old last slot is then set to null, so that
  // two slots do not point to one mesh.
  for (int i = a; i <= nbMaillageTotal; ++i)
  {
    tabMaillage(i) = tabMaillage(i + 1);
    tabMaillage(i)->Change_numero_maillage(i);
  }
  tabMaillage(nbMaillageTotal + 1) = nullptr;

  // The per-mesh pointers and flags follow their meshes (the meshes do not move in
  // memory).
  Retire_case(listFrontiere, a, nbMaillageTotal);
  Retire_case(tt_noeud_front, a, nbMaillageTotal);
  Retire_case(listFront_ligne_3D, a, nbMaillageTotal);
  Retire_case(tt_indice, a, nbMaillageTotal);
  Retire_case(indicTravail_t, a, nbMaillageTotal);

  // Entries of the following meshes name them by their new numbers.
  for (int n = 1; n <= t_i_n.Taille(); ++n)
  {
    Tableau<Posi_ddl_noeud>& t = t_i_n(n);
    // Only numbers above a go down by one. Entries equal to a can remain only in the cases noted
    // earlier, which are rebuilt just after.
    for (int p = 1; p <= t.Taille(); ++p)
      if (t(p).Const_Nb_maillage() > a)
        --t(p).Nb_maillage();
  }
  // The noted cases are numbered again only now, once the remaining meshes have their final
  // numbers.
  for (auto& cas : a_renumeroter)
    MiseAJourPointeurAssemblage_interne(Nb_assemb(cas.first), cas.second, false);

  // domEsclave follows the shift: from 3, removing mesh 2 brings it to 2, while removing mesh 4
  // leaves it at 3.
  if (a <= domEsclave)
    --domEsclave;
}

// ---------------------------------------------------------------- merging, sub-mesh

void LesMaillages::Fusion_maillages(List_io<std::string>& noms, const std::string& nom_cible, LesReferences* refs)
{
  const int niveau = ParaGlob::NiveauImpression();
  KV_VERIF(refs != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                << "\n LesMaillages::Fusion_maillages(... " << std::endl);
  // Every source must exist: nothing changes when one does not.
  for (const std::string& nom : noms)
    KV_VERIF(nom == nom_cible || NumMaillage(nom) != 0,
             "\n erreur, le maillage de nom " << nom << " a fusionner avec le maillage " << nom_cible
                                              << " n'existe pas, la fusion est impossible "
                                              << "\n LesMaillages::Fusion_maillages(... " << std::endl);
  // Only a target that is about to be created has its name tested; an existing one is taken as it
  // is.
  if (NumMaillage(nom_cible) == 0)
    Verifie_nom_nouveau(nom_cible, "LesMaillages::Fusion_maillages(...");
  if (niveau > 3)
    std::cout << "   debut d'une operation de fusion de maillage  ";

  int cible = NumMaillage(nom_cible);
  // Noted before the target is created, because it decides later whether incoming references are
  // renamed.
  const bool cible_existait = cible != 0;
  if (!cible_existait)
  {
    cible = nbMaillageTotal + 1;
    Agrandit_table(cible);
    tabMaillage(cible) = new Maillage(mapNomMail, cible, ParaGlob::Dimension(), nom_cible);
    nbMaillageTotal = cible;
  }
  Maillage& mcible = *tabMaillage(cible);

  // The whole-mesh references of the target are rebuilt by the addition: their former
  // sets are kept under new names.
  for (const char* tout : {"E_tout", "N_tout", "F_tout", "A_tout", "P_tout", "G_tout"})
  {
    if (!refs->Existe(tout, cible))
      continue;
    // The suffixes pile up here: if "N_tout_1" is taken, the next try is "N_tout_1_1", then
    // "N_tout_1_1_2". The original reference stays in the store; its copy takes the new name
    // before it is added.
    std::string nouveau = std::string(tout) + "_1";
    for (int c = 1; refs->Existe(nouveau, cible); ++c)
      nouveau += "_" + std::to_string(c);
    Reference* copie = refs->Trouve(tout, cible).Nevez_Ref_copie();
    copie->Change_nom(nouveau);
    refs->Ajout_reference(copie);
    if (niveau > 0)
      std::cout << "\n >>> attention la reference " << tout << " du maillage " << mcible.NomDuMaillage()
                << " a un nouveau nom " << nouveau;
  }

  for (const std::string& nom : noms)
  {
    // The target may appear in the list of sources; it is passed over so that it is not added to
    // itself.
    if (nom == nom_cible)
      continue;
    const int source = NumMaillage(nom);
    const Maillage& msource = *tabMaillage(source);
    std::list<Noeud*> noeuds;
    for (int i = 1; i <= msource.Nombre_noeud(); ++i)
      noeuds.push_back(&msource.Noeud_mail(i));
    std::list<Element*> elements;
    const Tableau<Element*>& te = msource.Tab_element();
    for (int i = 1; i <= te.Taille(); ++i)
      elements.push_back(te(i));

    // Copies are renamed instead of the originals, so the source mesh keeps its references
    // unchanged. This vector owns them until the end of the pass and lref only borrows them, so
    // the addition must not keep these pointers once it returns.
    std::vector<std::unique_ptr<Reference> > copies;
    for (const Reference* ref = refs->Init_et_Premiere(); ref != nullptr; ref = refs->Reference_suivante())
      if (ref->Nbmaille() == source)
        copies.emplace_back(ref->Nevez_Ref_copie());
    std::list<const Reference*> lref;
    for (auto& copie : copies)
    {
      const std::string base = copie->Nom();
      std::string suffixe;
      // Unlike the renaming above, each try replaces the suffix: with "bord" and "bord_1" in the
      // target, an incoming "bord" becomes "bord_2". When this call created the target, names are
      // passed on as they are.
      if (cible_existait)
        for (int c = 1; refs->Existe(base + suffixe, cible); ++c)
          suffixe = "_" + std::to_string(c);
      if (!suffixe.empty())
      {
        copie->Change_nom(base + suffixe);
        if (niveau > 0)
          std::cout << "\n >>> attention la reference " << base << " du maillage " << msource.NomDuMaillage()
                    << " a un nouveau nom " << base + suffixe;
      }
      lref.push_back(copie.get());
    }
    mcible.Ajout_elements_et_noeuds(noeuds, elements, &lref, refs);
  }
  if (niveau > 3)
    std::cout << "\n   fin de l'operation de fusion de maillage  ";
}

void LesMaillages::Cree_sous_maillage(int i, LesReferences* refs, std::string nom_ref, const std::string& nom)
{
  KV_VERIF(refs != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                << "\n LesMaillages::Cree_sous_maillage(... " << std::endl);
  KV_VERIF(i >= 1 && i <= nbMaillageTotal, "\n erreur, le maillage numero " << i << " n'existe pas (il y a "
                                                                           << nbMaillageTotal << " maillages) "
                                                                           << "\n LesMaillages::Cree_sous_maillage(... "
                                                                           << std::endl);
  Verifie_nom_nouveau(nom, "LesMaillages::Cree_sous_maillage(...");
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "   debut d'une operation de creation de sous-maillage  ";
  // The requested name is kept when it is free, unlike in Nom_derive; the suffix is added only
  // while a mesh of that name exists.
  std::string nom_sous = nom;
  while (NumMaillage(nom_sous) != 0)
    nom_sous += "_nevez";
  // The whole mesh is copied with its references, then the copy is cut down. Mesh i stays as it
  // is, and nom_ref also exists under the number of the copy because Stocke_copie duplicated it.
  Stocke_copie(i, nom_sous, *refs).Restreint_sous_maillage(refs, nom_ref);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n   fin de l'operation de creation de sous-maillage  ";
}

// ---------------------------------------------------------------- derivations

void LesMaillages::Derive_par_genre(LesReferences* refs, bool (Maillage::*qualifie)() const,
                                    void (Maillage::*transfo)(LesReferences&))
{
  KV_VERIF(refs != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                << "\n LesMaillages::Derive_par_genre(... " << std::endl);
  // The sources are listed before any copy is made, since each copy raises nbMaillageTotal and
  // could itself qualify. With meshes 1 and 3 qualifying out of 3, the copies become meshes 4 and
  // 5.
  std::vector<int> sources;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    if ((tabMaillage(i)->*qualifie)())
      sources.push_back(i);
  Agrandit_table(nbMaillageTotal + static_cast<int>(sources.size()));
  for (int i : sources)
    (Stocke_copie(i, Nom_derive(tabMaillage(i)->NomDuMaillage()), *refs).*transfo)(*refs);
}

void LesMaillages::CreeMaillagesQuadratiques_a_partir_des_lineaires(LesReferences* refs)
{
  // The test and the transformation go as a pair: a mesh for which the test is false gets no copy
  // at all.
  Derive_par_genre(refs, &Maillage::Contient_lineaire, &Maillage::Transfo_lin_quadraIncomp);
}

void LesMaillages::CreeMaillagesQuadratiquesComplets_a_partir_des_incomplets(LesReferences* refs)
{
  Derive_par_genre(refs, &Maillage::Contient_quadratique_incomplet, &Maillage::Transfo_quadraIncomp_quadraComp);
}

void LesMaillages::Collapse_element_supperpose(LesReferences* refs)
{
  KV_VERIF(refs != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                << "\n LesMaillages::Collapse_element_supperpose(... " << std::endl);
  // The count is frozen before the loop because each pass adds a mesh. There is no filter, so n
  // meshes become 2n even where nothing is collapsed.
  const int n = nbMaillageTotal;
  std::cout << "\n il y a " << n << " maillages a considerer \n";
  Agrandit_table(2 * n);
  for (int i = 1; i <= n; ++i)
    Stocke_copie(i, Nom_derive(tabMaillage(i)->NomDuMaillage()), *refs).Collapse_element_superpose(*refs);
}

void LesMaillages::Collapse_noeuds_proches(double distance, LesReferences* refs)
{
  KV_VERIF(refs != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                << "\n LesMaillages::Collapse_noeuds_proches(... " << std::endl);
  // The sources are kept, so a second call with another distance also takes up the copies made by
  // the first.
  const int n = nbMaillageTotal;
  std::cout << "\n il y a " << n << " maillages a considerer \n";
  Agrandit_table(2 * n);
  for (int i = 1; i <= n; ++i)
    Stocke_copie(i, Nom_derive(tabMaillage(i)->NomDuMaillage()), *refs).Collapse_noeuds_proches(distance, *refs);
}

// ---------------------------------------------------------------- treatments of every mesh

void LesMaillages::Affiche_maillage_dans_kor_lis(Enum_dure temps, LesReferences& refs, int imail)
{
  // The value -1 asks for every mesh. Any other value must lie between 1 and nbMaillageTotal, so 0
  // is refused.
  if (imail == -1)
  {
    for (int i = 1; i <= nbMaillageTotal; ++i)
      tabMaillage(i)->Affiche_dans_kor_lis(refs, temps);
    return;
  }
  KV_VERIF(imail >= 1 && imail <= nbMaillageTotal,
           "\n erreur dans l'affichage d'un maillage en format .kor et .lis"
               << "\n le numero propose: " << imail << " de maillage n'existe pas !! "
               << "\n LesMaillages::Affiche_maillage_dans_kor_lis(LesReferences &lesRef,int imail)");
  tabMaillage(imail)->Affiche_dans_kor_lis(refs, temps);
}

void LesMaillages::RelocPtMilieuMailleQuadra()
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->RelocPtMilieuMailleQuadra();
}

void LesMaillages::SuppressionNoeudNonReferencer(LesReferences& refs)
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    tabMaillage(i)->SuppressionNoeudNonReferencer(refs);
}

void LesMaillages::Ajout_de_Noeuds(const std::list<Noeud*>& noeuds, int i)
{
  // The number i is used without a check, so the caller must pass one between 1 and
  // nbMaillageTotal.
  tabMaillage(i)->Ajout_de_Noeuds(noeuds, nullptr, nullptr);
}
