/*
 * Keeps a reference as three parallel integer tables: index i, counted from 1, gives one triple of
 * element, face or edge, and integration point. Taille() reads the element table alone, so the
 * loops rely on the three tables having the same size. The tables are filled by construction, by
 * assignment, by the command reader or from saved data, then searched, edited, displayed or saved.
 * Shared helpers receive the table addresses as an array, in the fixed order element, entity,
 * point.
 */
#include "nodes/ReferencePtiAF.h"

#include <fstream>
#include <iostream>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

// Precondition: the three tables have the same size, since their sizes are not compared here and
// Taille() will follow elements.
ReferencePtiAF::ReferencePtiAF(const Tableau<int>& elements, const Tableau<int>& entites,
                               const Tableau<int>& points, int nbmaille, int indic,
                               const std::string& nom)
    : Reference(nom, nbmaille, indic),
      numeros_elements(elements),
      numeros_entites(entites),
      numeros_points(points)
{
}

ReferencePtiAF::ReferencePtiAF(const std::list<int>& elements, const std::list<int>& entites,
                               const std::list<int>& points, int nbmaille, int indic,
                               const std::string& nom)
    : Reference(nom, nbmaille, indic)
{
  numeros_elements.Init_from_list(elements);
  numeros_entites.Init_from_list(entites);
  numeros_points.Init_from_list(points);
}

// Serves assignments made through a Reference. Between two objects declared as ReferencePtiAF,
// overload resolution picks the implicit memberwise assignment instead, which does not pass
// through the kind test.
Reference& ReferencePtiAF::operator=(const Reference& ref)
{
  // The static_cast below verifies nothing at run time, so the kind must be tested before it.
  if (ref.Indic() != 7 && ref.Indic() != 8)
    ErreurAffectation(" \n erreur dans l'affectation de reference : ReferencePtiAF::operator= (const Reference& ref)",
                      "");
  // The qualified name selects the base version; a virtual call would come back into this
  // function.
  Reference::operator=(ref);
  const ReferencePtiAF& r = static_cast<const ReferencePtiAF&>(ref);
  numeros_elements = r.numeros_elements;
  numeros_entites = r.numeros_entites;
  numeros_points = r.numeros_points;
  return *this;
}

// Linear search in which the three numbers must match at the same index: with (4,2,1) and (4,1,3)
// stored, (4,2,3) is not found. An empty reference gives false.
bool ReferencePtiAF::Contient_PtiAF(int e, int f, int p) const
{
  for (int i = 1; i <= Taille(); ++i)
    if (numeros_elements(i) == e && numeros_entites(i) == f && numeros_points(i) == p) return true;
  return false;
}

// Overwrites the triple in place without looking for an equal one elsewhere, so the change can
// create a duplicate.
void ReferencePtiAF::Change_num_PtiAF_dans_ref(int i, int e, int f, int p)
{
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
  numeros_points(i) = p;
}

void ReferencePtiAF::Change_tab_num(const Tableau<int>& t_elements, const Tableau<int>& t_entites,
                                    const Tableau<int>& t_points)
{
  // Two comparisons with the first size are enough to establish that all three agree. They precede
  // the assignments, so the reference displayed on error is still the old one.
  if (t_elements.Taille() != t_entites.Taille() || t_elements.Taille() != t_points.Taille())
  {
    std::cout << "\n *** erreur de changement des trois tableaux dans la reference : " << nom_reference
              << "\n les tailles des trois tableaux sont differentes: taille des elements="
              << t_elements.Taille() << ", taille du deuxieme tableau =" << t_entites.Taille()
              << ", taille du troisieme tableau =" << t_points.Taille()
              << " on affiche la ref actuelle : ";
    Affiche();
    Sortie(1);
  }
  numeros_elements = t_elements;
  numeros_entites = t_entites;
  numeros_points = t_points;
}

void ReferencePtiAF::Supprime_doublons_internes()
{
  // Labels and tables correspond by position; a change of order in one array must be made in the
  // other.
  Tableau<int>* tabs[3] = {&numeros_elements, &numeros_entites, &numeros_points};
  const char* libelles[3] = {" element ", " face/arrete.. ", " nbpti.. "};
  SupprimeDoublonsTables(tabs, 3, libelles);
}

void ReferencePtiAF::Affiche() const
{
  const bool fr = ParaGlob::Francais();
  std::cout << ReferenceAF_Entete(indic_reference);
  Reference::Affiche();
  std::cout << (fr ? "Taille des tableaux : " : "size of the  tab : ") << Taille() << " .\n"
            << (fr ? "Composante(s) (1 element puis une face ou arete puis un pt integ ):\n\t[  "
                   : "Components(s) (1 element then one face or edge then a gauss point ):\n\t[  ");
  for (int i = 1; i <= Taille(); ++i)
    std::cout << numeros_elements(i) << "  " << numeros_entites(i) << "  " << numeros_points(i)
              << "  ";
  std::cout << "]\n\n";
}

void ReferencePtiAF::Affiche_dans_lis(std::ostream& sort) const
{
  // An empty reference produces the warning and skips EcritLis.
  if (Taille() == 0)
  {
    AvertissementVide();
    return;
  }
  const Tableau<int>* tabs[3] = {&numeros_elements, &numeros_entites, &numeros_points};
  EcritLis(sort, tabs, 3);
}

bool ReferencePtiAF::LectureReference(UtilLecture& entreePrinc)
{
  std::vector<int> v;
  // The tables are resized only after a successful reading, so on false they keep their former
  // content.
  if (!LectureItems(entreePrinc, 3, v, "lecture d une  reference de pti de face ou d'arete d'element ",
                    "reading of a reference of Gauss point of face or edge of element "))
    return false;
  const int n = static_cast<int>(v.size()) / 3;
  numeros_elements.Change_taille(n);
  numeros_entites.Change_taille(n);
  numeros_points.Change_taille(n);
  // v is flat, three numbers per item. With v = {5,2,1,8,3,4}, n is 2 and i = 2 reads v[3], v[4],
  // v[5], the triple (8,3,4).
  for (int i = 1; i <= n; ++i)
  {
    numeros_elements(i) = v[3 * i - 3];
    numeros_entites(i) = v[3 * i - 2];
    numeros_points(i) = v[3 * i - 1];
  }
  return true;
}

void ReferencePtiAF::Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas)
{
  if (cas == 1)
  {
    std::cout << (ParaGlob::Francais() ? "\n erreur: cas = " : "\n error: case = ") << cas
              << "\n ReferencePtiAF::Info_commande_Ref(....";
    Sortie(1);
  }
  // entreePrinc is dereferenced here, so it must not be null when cas differs from 1.
  ReferenceAF_Exemple(indic_reference, nb, *entreePrinc->Commande_pointInfo());
}

void ReferencePtiAF::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1) return;
  // Same sequence as Ecriture_base_info: the base integers first, then the tables. Changing the
  // order on one side alone would make saved data unreadable.
  Lect_int_base_info(ent);
  Tableau<int>* tabs[3] = {&numeros_elements, &numeros_entites, &numeros_points};
  LitItems(ent, tabs, 3);
}

void ReferencePtiAF::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1) return;
  // Tested before the first write, so tables of unequal size leave nothing in the stream.
  if (numeros_elements.Taille() != numeros_entites.Taille() ||
      numeros_elements.Taille() != numeros_points.Taille())
  {
    std::cout << (ParaGlob::Francais() ? " \n erreur, les trois tableaux ont une taille differente : "
                                       : " \n error, the 3 tabs have not the same size : ")
              << "\n taille elem= " << numeros_elements.Taille() << " taille F ou A = "
              << numeros_entites.Taille() << " taille pti = " << numeros_points.Taille();
    Sortie(1);
  }
  Ecrit_int_base_info(sort);
  const Tableau<int>* tabs[3] = {&numeros_elements, &numeros_entites, &numeros_points};
  EcritItems(sort, "taillePtiAF ", tabs, 3);
}
