/*
 * Holds references made of pairs (element, local number) in two parallel tables, where entry i of
 * one goes with entry i of the other. Reading, duplicate removal, the .lis record and the restart
 * record go through the base class helpers, which receive the tables as an array of pointers in
 * the order element, then local number. The base also carries the name, mesh number and kind, and
 * the kind selects the wording of displays and examples. Two free functions supply that wording
 * for kinds 3 to 8, so they also cover kinds whose items have three numbers.
 */
#include "nodes/ReferenceAF.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

ReferenceAF::ReferenceAF(const Tableau<int>& elements, const Tableau<int>& entites, int nbmaille,
                         int indic, const std::string& nom)
    : Reference(nom, nbmaille, indic), numeros_elements(elements), numeros_entites(entites)
{
}

// The two lists are matched by position, so they must have the same length: the pair count is
// taken from the element table alone.
ReferenceAF::ReferenceAF(const std::list<int>& elements, const std::list<int>& entites,
                         int nbmaille, int indic, const std::string& nom)
    : Reference(nom, nbmaille, indic)
{
  numeros_elements.Init_from_list(elements);
  numeros_entites.Init_from_list(entites);
}

Reference& ReferenceAF::operator=(const Reference& ref)
{
  // The kind stands in for a type test: kinds 3 to 6 go on to the cast below, while others,
  // including 0 (a reference built from a name only) and the three-number kinds 7 and 8, stop the
  // run before anything is copied.
  if (ref.Indic() < 3 || ref.Indic() > 6)
  {
    std::cout << " \n erreur dans l'affectation de reference : ReferenceAF::operator= (const Reference& ref)";
    ErreurAffectation("\n  la reference ref n'est ni celle de face, d'arete, de noeud d'element  ",
                      " ou de pt d'integ ");
  }
  Reference::operator=(ref);
  // static_cast makes no run-time check, so this relies on an object of kind 3 to 6 really being a
  // ReferenceAF.
  const ReferenceAF& r = static_cast<const ReferenceAF&>(ref);
  numeros_elements = r.numeros_elements;
  numeros_entites = r.numeros_entites;
  return *this;
}

// Linear search for the exact pair: with items (4,1) and (7,2), asking for (4,2) gives false
// although both numbers occur. An empty reference gives false.
bool ReferenceAF::Contient_AF(int e, int f) const
{
  for (int i = 1; i <= Taille(); ++i)
    if (numeros_elements(i) == e && numeros_entites(i) == f) return true;
  return false;
}

void ReferenceAF::Change_num_AF_dans_ref(int i, int e, int f)
{
  // Items are numbered from 1, so 0 is refused, and an empty reference refuses any i. The content
  // is displayed before the stop to help find the bad number.
  if (i < 1 || i > Taille())
  {
    std::cout << "\n *** erreur de changement de numero dans la reference : " << nom_reference
              << "\n le numero demande est le " << i << " ce qui est en dehors des valeurs possibles "
              << " qui doivent etre comprises entre 1 et " << Taille() << " on affiche la ref actuelle : ";
    Affiche();
    Sortie(1);
  }
  numeros_elements(i) = e;
  numeros_entites(i) = f;
}

void ReferenceAF::Change_tab_num(const Tableau<int>& t_elements, const Tableau<int>& t_entites)
{
  // Sizes are compared before either table is replaced, because the other methods index both
  // tables with the size of the first. Two empty tables are accepted and empty the reference.
  if (t_elements.Taille() != t_entites.Taille())
  {
    std::cout << "\n *** erreur de changement des deux tableaux dans la reference : " << nom_reference
              << "\n les tailles des deux tableaux sont differentes: taille des elements="
              << t_elements.Taille() << ", taille du second tableau =" << t_entites.Taille()
              << " on affiche la ref actuelle : ";
    Affiche();
    Sortie(1);
  }
  numeros_elements = t_elements;
  numeros_entites = t_entites;
}

void ReferenceAF::Supprime_doublons_internes()
{
  // Both tables are passed together so that an item is compared as a pair: (4,1) (4,2) (4,1)
  // becomes (4,2) (4,1), the last occurrence being the one kept.
  Tableau<int>* tabs[2] = {&numeros_elements, &numeros_entites};
  const char* libelles[2] = {" element ", " face/arrete.. "};
  SupprimeDoublonsTables(tabs, 2, libelles);
}

// Returns a string literal, which the caller must not free. A kind outside 3 to 8, such as 0, gets
// the "not defined" heading rather than an error.
const char* ReferenceAF_Entete(int indic)
{
  const bool fr = ParaGlob::Francais();
  switch (indic)
  {
    case 3: return fr ? "\n reference de face d'element" : "\n reference of an element face ";
    case 4: return fr ? "\n reference d'arete d'element" : "\n reference of an element edge ";
    case 5: return fr ? "\n reference de noeud d'element" : "\n reference of node ";
    case 6: return fr ? "\n reference de pt d'integ d'element" : "\n reference of a gauss point ";
    case 7:
      return fr ? "\n reference de pt d'integ relatif a une face d'element"
                : "\n reference of a gauss point for a facet of an element ";
    case 8:
      return fr ? "\n reference de pt d'integ relatif a une arete d'element"
                : "\n reference of a gauss point for an edge of an element";
    default: return fr ? "\n reference de type non defini " : "\n reference not defined ";
  }
}

void ReferenceAF::Affiche() const
{
  const bool fr = ParaGlob::Francais();
  std::cout << ReferenceAF_Entete(indic_reference);
  Reference::Affiche();
  std::cout << (fr ? "Taille des tableaux : " : "size of the  tab : ") << Taille() << " .\n"
            << (fr ? "Composante(s) (1 element puis une face ou arete ou noeud ou pt integ ):\n\t[  "
                   : "Components(s) (1 element then one face or edge or node or gauss point ):\n\t[  ");
  for (int i = 1; i <= Taille(); ++i)
    std::cout << numeros_elements(i) << "  " << numeros_entites(i) << "  ";
  std::cout << "]\n\n";
}

void ReferenceAF::Affiche_dans_lis(std::ostream& sort) const
{
  // An empty reference leaves no record in the stream, only the warning.
  if (Taille() == 0)
  {
    AvertissementVide();
    return;
  }
  const Tableau<int>* tabs[2] = {&numeros_elements, &numeros_entites};
  EcritLis(sort, tabs, 2);
}

bool ReferenceAF::LectureReference(UtilLecture& entreePrinc)
{
  // The numbers go to a temporary vector first, so the tables keep their content when no item was
  // read and false is returned.
  std::vector<int> v;
  if (!LectureItems(entreePrinc, 2, v,
                    "lecture d une  reference de face ou d'arete ou de noeud d'element ou de pt d'integ",
                    "reading of a reference of face or edge or node or gauss point "))
    return false;
  // The helper accepts complete items only, so the size is even. The vector alternates element and
  // local number: 12 3 15 1 gives n = 2, and i = 2 takes v[2] = 15 and v[3] = 1.
  const int n = static_cast<int>(v.size()) / 2;
  numeros_elements.Change_taille(n);
  numeros_entites.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    numeros_elements(i) = v[2 * i - 2];
    numeros_entites(i) = v[2 * i - 1];
  }
  return true;
}

// Writes a heading, a sample name and nb items, where the item number serves as element number and
// the local numbers are 1. Kinds 7 and 8 set triple, which adds a third number to each item.
void ReferenceAF_Exemple(int indic, int nb, std::ostream& sort)
{
  const bool fr = ParaGlob::Francais();
  const char* tete = nullptr;
  const char* nom = nullptr;
  bool triple = false;
  switch (indic)
  {
    case 3:
      tete = fr ? "\n #    -- exemple de reference de face d'element"
                : "\n #    -- exemple of a reference of an element face ";
      nom = "\n F_tout  ";
      break;
    case 4:
      tete = fr ? "\n #    -- exemple de reference d'arete d'elements "
                : "\n #    -- exemple of a reference of an element edge ";
      nom = "\n A_tout  ";
      break;
    case 5:
      tete = fr ? "\n #    -- exemple de reference de noeuds d'elements "
                : "\n #    -- exemple of a reference of an element node ";
      nom = "\n P_tout  ";
      break;
    case 6:
      tete = fr ? "\n #    -- exemple de reference de point d'integration d'elements "
                : "\n #    -- exemple of a reference of an element gauss point ";
      nom = "\n G_tout  ";
      break;
    case 7:
      tete = fr ? "\n #    -- exemple de reference de point d'integration de face d'elements \n nb_elem nb_face nb_pti "
                : "\n #    -- exemple of a reference of Gauss point for an element facet \n nb_elem nb_facet nb_Gauss ";
      nom = "\n P_tout  ";
      triple = true;
      break;
    case 8:
      tete = fr ? "\n #    -- exemple de reference de point d'integration d'arete d'elements \n nb_elem nb_arete nb_pti "
                : "\n #    -- exemple of a reference of Gauss point for an element edge \n nb_elem nb_edge nb_Gauss ";
      nom = "\n L_tout  ";
      triple = true;
      break;
    // Any other kind leaves the stream untouched; this also keeps the null tete and nom from being
    // written below.
    default: return;
  }
  sort << tete << nom;
  for (int j = 1; j <= nb; ++j)
  {
    // Starts a new line after each 11 items, so before items 12, 23 and so on; j > 1 avoids a
    // break before the first. setw acts on the next value only, hence its repetition.
    if (j > 1 && (j - 1) % 11 == 0) sort << "\n";
    sort << std::setw(6) << j << std::setw(6) << 1;
    if (triple) sort << std::setw(6) << 1;
    sort << " ";
  }
  sort << "\n \n";
}

void ReferenceAF::Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas)
{
  // Case 1 is refused here, whereas ReferenceNE uses it for its example of nodes. For other cases
  // the kind alone chooses the text, and entreePrinc must not be null.
  if (cas == 1)
  {
    std::cout << (ParaGlob::Francais() ? "\n erreur: cas = " : "\n error: case = ") << cas
              << "\n ReferenceAF::Info_commande_Ref(....";
    Sortie(1);
  }
  ReferenceAF_Exemple(indic_reference, nb, *entreePrinc->Commande_pointInfo());
}

void ReferenceAF::Lecture_base_info(std::istream& ent, int cas)
{
  // Outside case 1 nothing is consumed, just as the writer writes nothing, so both must be called
  // with the same case to keep the stream in step.
  if (cas != 1) return;
  Lect_int_base_info(ent);
  Tableau<int>* tabs[2] = {&numeros_elements, &numeros_entites};
  LitItems(ent, tabs, 2);
}

void ReferenceAF::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1) return;
  // Checked before the first write, so a mismatch stops the run without leaving a partial record.
  if (numeros_elements.Taille() != numeros_entites.Taille())
  {
    std::cout << (ParaGlob::Francais() ? " \n erreur, les deux tableaux ont une taille differente : "
                                       : " \n error, the two tabs have not the same size : ")
              << numeros_entites.Taille() << "  " << numeros_elements.Taille();
    Sortie(1);
  }
  Ecrit_int_base_info(sort);
  // The table order must stay the same as in Lecture_base_info, otherwise elements and local
  // numbers would be swapped after a restart.
  const Tableau<int>* tabs[2] = {&numeros_elements, &numeros_entites};
  EcritItems(sort, "tailleAF ", tabs, 2);
}
