/*
 * Builds the collection of meshes from the command file and gives access to their nodes and
 * elements by number. LectureLesMaillages drives the reading: Lecture_un_maillage fills one slot
 * at a time, a mesh may be merged into the one before it, then come global renumbering, slave
 * meshes and a check of the references. The keyword tests look only at the reader's current
 * record, so the sections must appear in that order. The accessors forward to the mesh in the
 * given slot.
 */
#include "mesh/LesMaillages.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// True when the current record starts a mesh.
bool DebutMaillage(const UtilLecture* lec)
{
  return Contient(lec, "noeuds") || Contient(lec, "nom_maillage");
}

}  // namespace

// ---------------------------------------------------------------- construction

LesMaillages::LesMaillages(UtilLecture* entree, ParaGlob* para, LesReferences* refs)
    : tabMaillage(5),
      pasAllocation(5),
      nbMaillageTotal(0),
      nbMaillageAlloue(5),
      entreePrinc(entree),
      paraGlob(para),
      lesRef(refs),
      domEsclave(0),
      nb_cas_assemblage(0)
{
  // The store receives the map while it is still empty; names entered later are seen through the
  // same object.
  lesRef->MiseAJourMap(mapNomMail);
}

LesMaillages::LesMaillages()
    : pasAllocation(5),
      nbMaillageTotal(0),
      nbMaillageAlloue(0),
      entreePrinc(nullptr),
      paraGlob(nullptr),
      lesRef(nullptr),
      domEsclave(0),
      nb_cas_assemblage(0)
{
  KV_ARRET("\n erreur: ce constructeur ne doit pas etre utilise !!"
           << "\n LesMaillages::LesMaillages()");
}

// Copying the slots would give two collections owning the same meshes, and both destructors would
// delete them.
LesMaillages::LesMaillages(const LesMaillages&)
    : pasAllocation(5),
      nbMaillageTotal(0),
      nbMaillageAlloue(0),
      entreePrinc(nullptr),
      paraGlob(nullptr),
      lesRef(nullptr),
      domEsclave(0),
      nb_cas_assemblage(0)
{
  KV_ARRET("\n erreur: pour l'instant ce constructeur ne doit pas etre utilise !!"
           << "\n LesMaillages::LesMaillages(const LesMaillages& a)");
}

LesMaillages::~LesMaillages()
{
  // Runs over the allocated slots, not just nbMaillageTotal; deleting a null slot does nothing.
  for (int i = 1; i <= tabMaillage.Taille(); ++i)
  {
    delete tabMaillage(i);
    tabMaillage(i) = nullptr;
  }
}

// ---------------------------------------------------------------- reading

void LesMaillages::Lecture_un_maillage(int n)
{
  // One step is enough because n exceeds the number of meshes read by at most one: with 5 slots,
  // mesh 6 brings the table to 10.
  if (n > nbMaillageAlloue)
  {
    nbMaillageAlloue += pasAllocation;
    tabMaillage.Change_taille(nbMaillageAlloue);
  }
  // The mesh enters its slot before it reads anything, so the destructor still finds it if the
  // reading throws.
  tabMaillage(n) = new Maillage(mapNomMail, n, ParaGlob::Dimension(), ".");
  lesRef->NbMaille(n);
  if (n > 1 && ParaGlob::NiveauImpression() > 4)
    std::cout << " lecture du maillage nb: " << n << std::endl;
  tabMaillage(n)->LectureMaillage(entreePrinc, *lesRef);
  tabMaillage(n)->LectureEtApplicationAffinage(entreePrinc, *lesRef);
}

// Needs at least two meshes, which holds because the reading loop calls it only after adding a
// mesh to the first one.
void LesMaillages::Fusion_avec_le_precedent()
{
  const int n = nbMaillageTotal;
  // The name dies with the mesh: kept by value.
  const std::string nom = NomMaillage(n);
  List_io<std::string> noms;
  noms.push_back(nom);
  // The target is named by an existing mesh, so the merge adds to mesh n-1 and creates nothing;
  // the count must therefore still be n afterwards.
  Fusion_maillages(noms, NomMaillage(n - 1), lesRef);
  KV_VERIF(nbMaillageTotal == n, "\n erreur, il y a eu un nouveau maillage cree, ce n'est pas normal, la suite est impossible "
                                     << "\n LesMaillages::LectureLesMaillages() " << std::endl);
  // Mesh n-1 holds copies of the nodes and elements of mesh n.
  Suppression_maillage(nom, true);
  // Moves past the fusion keyword so that the treatments written after it are read. The deletion
  // has lowered the count, so nbMaillageTotal now designates the merged mesh, formerly n-1.
  entreePrinc->NouvelleDonnee();
  tabMaillage(nbMaillageTotal)->LectureEtApplicationAffinage(entreePrinc, *lesRef);
}

void LesMaillages::LectureLesMaillages()
{
  const int niveau = ParaGlob::NiveauImpression();
  if (niveau > 3)
    std::cout << " debut de la lecture des maillages " << std::endl;
  KV_VERIF(DebutMaillage(entreePrinc), " *** erreur dans la lecture du premier maillage " << std::endl
                                           << " un premier maillage est obligatoire !!! " << std::endl);
  if (niveau > 4)
    std::cout << " lecture du premier maillage ";
  Lecture_un_maillage(1);
  nbMaillageTotal = 1;
  // This record is looked for only after the first mesh, and its content is skipped.
  if (Contient(entreePrinc, "version:"))
    entreePrinc->NouvelleDonnee();

  // After a fusion the count falls back, so the next mesh reuses the number: meshes 1 and 2 merged
  // leave mesh 1, and the following one is read as mesh 2.
  while (DebutMaillage(entreePrinc))
  {
    ++nbMaillageTotal;
    Lecture_un_maillage(nbMaillageTotal);
    if (Contient(entreePrinc, "fusion_avec_le_maillage_precedent_"))
      Fusion_avec_le_precedent();
  }

  // Renumbering of the nodes of all meshes together: no assembly case, no linear
  // condition, the numbers change.
  if (Contient(entreePrinc, "renumerotation_tous_maillages_"))
  {
    if (niveau > 4)
      std::cout << " renumerotation globale de tous les noeuds de tous les maillages ";
    const Tableau<Tableau<Condilineaire> > sans_condition;
    TroisEntiers resultat;
    // The result is ignored: without an assembly case resultat is not filled, and keeping the
    // former numbering is acceptable.
    Renumerotation(*lesRef, sans_condition, resultat, nullptr, false);
    entreePrinc->NouvelleDonnee();
  }

  if (Contient(entreePrinc, "domaine_esclave"))
  {
    entreePrinc->NouvelleDonnee();
    if (niveau > 4)
      std::cout << " lecture du nombre de domaines esclaves ";
    // the whole word is the count: "1e308" or "2x" is no count
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    char* fin = nullptr;
    // strtol reports overflow through errno but does not reset it on success, so an old value
    // would reject a good number.
    errno = 0;
    const long lu = mot.empty() ? 0 : std::strtol(mot.c_str(), &fin, 10);
    // The test for an empty word comes first because fin is then still null and must not be
    // dereferenced.
    const bool entier = !mot.empty() && *fin == '\0' && errno == 0;
    // The range is tested on the long, before narrowing to int. With 3 meshes, "2" gives 2, while
    // "4", "0" and "2x" all give 0 and are refused below.
    domEsclave = (entier && lu >= 1 && lu <= nbMaillageTotal) ? static_cast<int>(lu) : 0;
    if (niveau > 4)
      std::cout << mot << std::endl;
    if (domEsclave < 1 || domEsclave > nbMaillageTotal)
    {
      std::cout << "\n le nombre de maillage esclave lu : " << mot
                << ", n'est pas acceptable, (nbMaillageTotal = " << nbMaillageTotal << " )" << std::endl;
      entreePrinc->MessageBuffer("** lecture des domaines esclaves **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    entreePrinc->NouvelleDonnee();
  }

  // Every reference must name entities its mesh has (each mesh checked its own after its
  // treatments; this covers what changed since). The numbers are compared with the counts
  // rather than left to the tables' own check, so that the report does not depend on
  // whether an earlier error exit was already taken.
  for (const Reference* ref = lesRef->Init_et_Premiere(); ref != nullptr; ref = lesRef->Reference_suivante())
  {
    const int indic = ref->Indic();
    // Values 1 to 4 are checked here: 1 against the nodes of the mesh, 2 to 4 against its
    // elements.
    if (indic < 1 || indic > 4)
      continue;
    const int m = ref->Nbmaille();
    // Without a mesh of that number there is no count to compare with, so the reference is passed
    // over.
    if (m < 1 || m > nbMaillageTotal)
      continue;
    const Tableau<int>* nums = nullptr;
    if (const auto* ne = dynamic_cast<const ReferenceNE*>(ref))
      nums = &ne->Tab_num();
    else if (const auto* af = dynamic_cast<const ReferenceAF*>(ref))
      nums = &af->Tab_Elem();
    else
      continue;
    // Taking the right count matters: in a mesh of 10 nodes and 4 elements, number 7 is valid for
    // a node reference but not for an element reference.
    const int nmax = (indic == 1) ? Nombre_noeud(m) : Nombre_element(m);
    for (int k = 1; k <= nums->Taille(); ++k)
    {
      const int num = (*nums)(k);
      if (num >= 1 && num <= nmax)
        continue;
      std::cout << "\n erreur dans la verification de la liste : ";
      ref->Affiche();
      std::cout << ((indic == 1) ? "\n peut-etre que le noeud nb : " : "\n peut-etre que l'element nb : ") << num
                << " du maillage : " << m << " n'existe pas ? " << std::endl;
      Sortie(-1);
    }
  }

  // Comes after the merges, so the lists describe the meshes finally kept.
  Mise_a_jour_type_pb_type_associe_ddl();
  if (niveau > 3)
    std::cout << " fin de la lecture des maillages " << std::endl;
}

void LesMaillages::Mise_a_jour_type_pb_type_associe_ddl()
{
  // Emptied first so that a second call does not keep kinds from meshes that have since gone.
  types_de_problemes.clear();
  ddl_representatifs_des_physiques.clear();
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    const Tableau<EnumElemTypeProblem>& tp = tabMaillage(i)->Types_de_problemes();
    for (int k = 1; k <= tp.Taille(); ++k)
      types_de_problemes.push_back(tp(k));
    const Tableau<Enum_ddl>& td = tabMaillage(i)->Ddl_representatifs_des_physiques();
    for (int k = 1; k <= td.Taille(); ++k)
      ddl_representatifs_des_physiques.push_back(td(k));
  }
  // Sorting must precede unique, which removes only adjacent repeats: 3, 1, 3 becomes 1, 3, 3 and
  // then 1, 3.
  types_de_problemes.sort();
  types_de_problemes.unique();
  ddl_representatifs_des_physiques.sort();
  ddl_representatifs_des_physiques.unique();
}

// ---------------------------------------------------------------- printing, completeness

void LesMaillages::Affiche() const
{
  std::cout << "\n\n --------- CAS des maillages ---------\n\n";
  std::cout << "\nil y a " << nbMaillageTotal << " maillages \n";
  for (int i = 1; i <= nbMaillageTotal; ++i)
  {
    std::cout << " *** maillage numero = " << i << "\n";
    tabMaillage(i)->Affiche();
  }
  // The three arrays go together by index g: the current table gives the number of entries, the
  // table at t gives the values printed, and tetes gives the heading.
  const Tableau<TypeQuelconque>* courants[4] = {&integ_vol_typeQuel, &integ_vol_t_typeQuel, &statistique_typeQuel,
                                                &statistique_t_typeQuel};
  const Tableau<TypeQuelconque>* a_t[4] = {&integ_vol_typeQuel_t, &integ_vol_t_typeQuel_t, &statistique_typeQuel_t,
                                           &statistique_t_typeQuel_t};
  const char* tetes[4] = {"\n\n int_vol_mail ", "\n int_vol_temps_mail ", "\n\n statistique_mail ",
                          "\n statistique_temps_mail "};
  for (int g = 0; g < 4; ++g)
  {
    // The same k indexes the table at t, which relies on both tables of a group having one size.
    const int n = courants[g]->Taille();
    std::cout << tetes[g] << n << " ";
    for (int k = 1; k <= n; ++k)
      std::cout << "\n" << (*a_t[g])(k);
  }
  std::cout << "\n-------- fin des maillages ------\n";
  std::cout.flush();
}

// A collection without meshes counts as complete.
bool LesMaillages::Complet()
{
  for (int i = 1; i <= nbMaillageTotal; ++i)
    if (!tabMaillage(i)->Complet())
      return false;
  return true;
}

// ---------------------------------------------------------------- accessors

int LesMaillages::Nombre_noeud(int i) const { return tabMaillage(i)->Nombre_noeud(); }

int LesMaillages::Nombre_element(int i) const { return tabMaillage(i)->Nombre_element(); }

// A const collection still gives a modifiable node, since the slots hold pointers and constness
// stops at them.
Noeud& LesMaillages::Noeud_LesMaille(int i, int j) const { return tabMaillage(i)->Noeud_mail(j); }

Element& LesMaillages::Element_LesMaille(int i, int j) const { return tabMaillage(i)->Element_mail(j); }

const Element& LesMaillages::Element_LesMaille_const(int i, int j) const { return tabMaillage(i)->Element_mail(j); }

const Tableau<Noeud*>& LesMaillages::Tab_noeud(int i) const { return tabMaillage(i)->Tab_noeud(); }

// The result 0 cannot be confused with a mesh, as numbering starts at 1; callers must test it
// before using it as a slot.
int LesMaillages::NumMaillage(const std::string& nom) const
{
  const auto it = mapNomMail.find(nom);
  return it == mapNomMail.end() ? 0 : it->second;
}

// The reference points to the name held by the mesh, so a caller that deletes the mesh must copy
// it first, as Fusion_avec_le_precedent does.
const std::string& LesMaillages::NomMaillage(int i) const { return tabMaillage(i)->NomDuMaillage(); }
