// Reading of the three condition sections of the command file, and their display.

#include <iostream>
#include <string>

#include "blocks/LectBloc.h"
#include "conditions/LesCondLim.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"

namespace {

// Words of one section: its keyword, the diagnostic given to the reader, the prints at
// the start and at the end.
struct Section
{
  const char* motCle;
  const char* diagnostic;
  const char* debut;
  const char* fin;
};

const Section kBlocages = {"blocages", "lecture des blocages de ddl en condition limite",
                           " debut de la lecture des conditions limites ddl bloque ",
                           " fin de la lecture des conditions limites ddl bloque "};
const Section kLineaires = {"condition_limite_lineaire_", "lecture des conditions limites lineaires ",
                            " debut de la lecture des conditions limites lineaires ",
                            " fin de la lecture des conditions limites lineaire "};
const Section kInitialisation = {"initialisation", "lecture des conditions limites d'initialisation",
                                 " debut de la lecture des conditions d'initialisation ",
                                 " fin de la lecture des conditions d'initialisation "};

// Moves to the next record holding a section keyword; when it is this section's, appends
// its items to tab (left as it was when an item is refused). True when the section was read.
template <class T>
bool LitSection(UtilLecture& entreePrinc, LesReferences& lesRef, const Section& s, Tableau<T>& tab)
{
  MotCle motCle(tab_Zero_string());
  while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
    entreePrinc.NouvelleDonnee();
  const bool la_section = entreePrinc.ligne_filtree.find(s.motCle) != std::string::npos;
  if (la_section && ParaGlob::NiveauImpression() > 3)
    std::cout << s.debut << std::endl;
  Tableau<std::string> sans_mot;
  LectBloc<T>().Lecture(entreePrinc, lesRef, s.motCle, s.diagnostic, tab, sans_mot, true);
  return la_section;
}

// The items read from entry debut on must name node references (or, for a tangent
// condition, an edge reference): another kind is refused here, naming the reference and
// its kind, rather than later without its name; the table is then left as it was.
void VerifReferencesDeNoeuds(UtilLecture& entreePrinc, const LesReferences& lesRef, Tableau<DdlLim>& tab,
                             int debut, const Section& s)
{
  static const char* const genres_fr[9] = {"",
                                           "de noeuds",
                                           "d'elements",
                                           "de faces",
                                           "d'aretes",
                                           "de noeuds d'elements",
                                           "de points d'integration d'elements",
                                           "de points d'integration de faces",
                                           "de points d'integration d'aretes"};
  static const char* const genres_en[9] = {"",
                                           "of nodes",
                                           "of elements",
                                           "of faces",
                                           "of edges",
                                           "of nodes of elements",
                                           "of integration points of elements",
                                           "of integration points of faces",
                                           "of integration points of edges"};
  for (int i = debut; i <= tab.Taille(); ++i)
  {
    const DdlLim& cond = tab(i);
    const Reference& ref = lesRef.Trouve(cond.NomRef(), cond.NomMaillage());
    const int indic = ref.Indic();
    if (indic == 1 || (indic == 4 && cond.TypeDeCL() == TANGENTE_CL))
      continue;
    const bool connu = indic >= 1 && indic <= 8;
    if (ParaGlob::Francais())
      std::cout << "\n erreur en lecture de la section " << s.motCle << " : la reference " << ref.Nom()
                << " est une reference " << (connu ? genres_fr[indic] : "") << " (type " << indic
                << ") alors que les conditions de la section " << s.motCle
                << " portent sur des references de noeuds (nom commencant par N)";
    else
      std::cout << "\n error in reading the section " << s.motCle << " : the reference " << ref.Nom()
                << " is a reference " << (connu ? genres_en[indic] : "") << " (type " << indic
                << ") whereas the conditions of the section " << s.motCle
                << " take references of nodes (name beginning with N)";
    std::cout << "\n";
    cond.Affiche();
    entreePrinc.MessageBuffer(s.diagnostic);
    tab.Change_taille(debut - 1);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

void FinSection(bool la_section, const Section& s)
{
  if (la_section && ParaGlob::NiveauImpression() > 3)
    std::cout << s.fin << std::endl;
}

// Title, count, each record's own display, two blank lines; nothing for an empty table.
template <class T>
void AfficheTable(const Tableau<T>& tab, const char* titre)
{
  if (tab.Taille() == 0)
    return;
  std::cout << titre << tab.Taille() << " reference de conditions limites lue  \n";
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Affiche();
  std::cout << "\n\n";
}

}  // namespace

void LesCondLim::Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  const int avant = tabBloq.Taille();
  const bool lu = LitSection(entreePrinc, lesRef, kBlocages, tabBloq);
  VerifReferencesDeNoeuds(entreePrinc, lesRef, tabBloq, avant + 1, kBlocages);
  DimensionneTorseurs();
  FinSection(lu, kBlocages);
}

void LesCondLim::Lecture2(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  const int avant = tab_iocondiline.Taille();
  const bool lu = LitSection(entreePrinc, lesRef, kLineaires, tab_iocondiline);
  // the associated references must exist as the main one does
  for (int i = avant + 1; i <= tab_iocondiline.Taille(); ++i)
  {
    const I_O_Condilineaire& c = tab_iocondiline(i);
    const Tableau<std::string>& refs = c.ReferenceAssociees();
    const Tableau<std::string>& mails = c.NomMaillageAssociees();
    for (int j = 1; j <= refs.Taille(); ++j)
    {
      const std::string* mail = j <= mails.Taille() ? &mails(j) : nullptr;
      if (lesRef.Existe(refs(j), mail))
        continue;
      std::cout << "\n erreur en lecture de la section " << kLineaires.motCle << " : la reference associee "
                << refs(j);
      if (mail != nullptr)
        std::cout << " du maillage " << *mail;
      std::cout << " de la condition sur la reference " << c.NomRef() << " n'existe pas \n";
      entreePrinc.MessageBuffer(kLineaires.diagnostic);
      tab_iocondiline.Change_taille(avant);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
  tab_CLinApplique.Change_taille(tab_iocondiline.Taille());
  DimensionneTorseurs();
  FinSection(lu, kLineaires);
}

void LesCondLim::Lecture3(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  const int avant = tabInit.Taille();
  const bool lu = LitSection(entreePrinc, lesRef, kInitialisation, tabInit);
  VerifReferencesDeNoeuds(entreePrinc, lesRef, tabInit, avant + 1, kInitialisation);
  FinSection(lu, kInitialisation);
}

void LesCondLim::LectureDonneesExternes(UtilLecture&, LesReferences&, int, const std::string&) {}

void LesCondLim::Affiche() const
{
  Affiche1();
  Affiche2();
  Affiche3();
}

void LesCondLim::Affiche1() const
{
  AfficheTable(tabBloq, "\n ******** conditions limites : ddl bloque  ******** \n");
}

void LesCondLim::Affiche2() const
{
  AfficheTable(tab_iocondiline, "\n ******** conditions limites : lineaire ******** \n");
}

void LesCondLim::Affiche3() const
{
  AfficheTable(tabInit, "\n ******** conditions limites : initialisation ******** \n");
}
