/*
 * Holds references that are a plain list of node or element numbers, in a single table. The kind,
 * 1 or 2, decides the wording and which references may be assigned. Reading and output rely on the
 * base class helpers, called with one number per item, and the restart record is the base fields
 * followed by the table, written and read in that order.
 */
#include "nodes/ReferenceNE.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

ReferenceNE::ReferenceNE(const std::list<int>& liste, int nbmaille, int indic,
                         const std::string& nom)
    : Reference(nom, nbmaille, indic)
{
  numeros_ref.Init_from_list(liste);
}

Reference& ReferenceNE::operator=(const Reference& ref)
{
  // Must precede the cast below, which is unchecked and relies on kinds 1 and 2 belonging to
  // ReferenceNE objects. ErreurAffectation does not return, so a single message is printed and
  // nothing is copied.
  if (ref.Indic() != 1 && ref.Indic() != 2)
  {
    if (ParaGlob::Francais())
      ErreurAffectation(" \n erreur dans l'affectation de reference : ReferenceNE::operator= (const Reference& ref)",
                        "\n  la reference ref n'est ni celle de noeud ni celle d'elements ");
    ErreurAffectation(" \n error in the assignment of a reference : ReferenceNE::operator= (const Reference& ref)",
                      "\n  the reference ref is neither a reference of nodes nor of elements ");
  }
  Reference::operator=(ref);
  numeros_ref = static_cast<const ReferenceNE&>(ref).numeros_ref;
  return *this;
}

void ReferenceNE::Supprime_doublons_internes()
{
  // With one table an item is a single number: 4 7 4 becomes 7 4.
  Tableau<int>* tabs[1] = {&numeros_ref};
  const char* libelles[1] = {" element "};
  SupprimeDoublonsTables(tabs, 1, libelles);
}

void ReferenceNE::Affiche() const
{
  const bool fr = ParaGlob::Francais();
  if (indic_reference == 1)
    std::cout << (fr ? "\n reference de noeud " : "\n reference of node ");
  else if (indic_reference == 2)
    std::cout << (fr ? "\n reference d'element " : "\n reference of element ");
  else
    std::cout << (fr ? "\n reference de type non défini " : "\n reference not defined ");
  Reference::Affiche();
  std::cout << (fr ? "Taille du tableaux : " : "size of the tab : ") << numeros_ref.Taille()
            << " .\n"
            << (fr ? "Composante(s)" : "Component(s)") << " :\n\t[  ";
  for (int i = 1; i <= numeros_ref.Taille(); ++i) std::cout << numeros_ref(i) << "  ";
  std::cout << "]\n\n";
}

void ReferenceNE::Affiche_dans_lis(std::ostream& sort) const
{
  // No record is written for an empty reference. The blank line and the warning appear only from
  // print level 2 upward.
  if (numeros_ref.Taille() == 0)
  {
    if (ParaGlob::NiveauImpression() >= 2)
    {
      sort << "\n";
      AvertissementVide();
    }
    return;
  }
  const Tableau<int>* tabs[1] = {&numeros_ref};
  EcritLis(sort, tabs, 1);
}

bool ReferenceNE::LectureReference(UtilLecture& entreePrinc)
{
  std::vector<int> v;
  if (!LectureItems(entreePrinc, 1, v, "lecture d une  reference de noeud ou d'element",
                    "reading of a reference of node or element "))
    return false;
  // Reached only after a successful read, so a false return keeps the old numbers. The table
  // counts from 1 and the vector from 0, hence v[i - 1].
  numeros_ref.Change_taille(static_cast<int>(v.size()));
  for (int i = 1; i <= numeros_ref.Taille(); ++i) numeros_ref(i) = v[i - 1];
  return true;
}

void ReferenceNE::Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas)
{
  std::ostream& sort = *entreePrinc->Commande_pointInfo();
  const bool fr = ParaGlob::Francais();
  const char* tete_noeud =
      fr ? "\n #    -- exemple de reference de noeud " : "\n #    -- exemple of a reference of node ";
  // Case 2 on a node reference gives a one-node example and ignores nb. Otherwise case 1 writes
  // the node list whatever the kind, and the remaining cases write the element list.
  if (cas == 2 && indic_reference == 1)
  {
    sort << tete_noeud << "\n N_deb   1  ";
    return;
  }
  if (cas == 1)
    sort << tete_noeud << "\n N_tout  ";
  else
    sort << (fr ? "\n #    -- exemple de reference d'elements "
                : "\n #    -- exemple of a reference of elements ")
         << "\n E_tout_les_elements  ";
  for (int i = 1; i <= nb; ++i)
  {
    // Breaks the line before numbers 12, 23 and so on, giving 11 numbers to a line.
    if (i > 1 && (i - 1) % 11 == 0) sort << "\n";
    sort << std::setw(6) << i << " ";
  }
  sort << "\n \n";
}

void ReferenceNE::Lecture_base_info(std::istream& ent, int cas)
{
  // Only case 1 touches the stream, in reading as in writing; the name and mesh number come before
  // the numbers.
  if (cas != 1) return;
  Lect_int_base_info(ent);
  LitNumeros(ent, numeros_ref);
}

void ReferenceNE::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1) return;
  Ecrit_int_base_info(sort);
  sort << numeros_ref;
}
