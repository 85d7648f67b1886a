// Reading of the three condition sections of the command file, and their display.

#include <functional>
#include <iostream>
#include <string>

#include "blocks/LectBloc.h"
#include "conditions/LesCondLim.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/MvtSolide.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"

namespace {

// Keeps in lieu the place of the record an item starts on (an item may span records).
std::function<void(UtilLecture&)> Retient_lieu(std::string& lieu)
{
  return [&lieu](UtilLecture& e) { lieu = Lieu_de_lecture(e.Nom_fichier_courant(), e.Numero_ligne_courante()); };
}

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
// its items to tab (left as it was when an item is refused), each checked by verif, given,
// after avant, given, saw its first record. True when the section was read.
template <class T>
bool LitSection(UtilLecture& entreePrinc, LesReferences& lesRef, const Section& s, Tableau<T>& tab,
                const std::function<void(const T&, UtilLecture&)>& verif = nullptr,
                const std::function<void(UtilLecture&)>& avant = nullptr)
{
  MotCle motCle(tab_Zero_string());
  while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
    entreePrinc.NouvelleDonnee();
  const bool la_section = entreePrinc.ligne_filtree.find(s.motCle) != std::string::npos;
  if (la_section && ParaGlob::NiveauImpression() > 3)
    std::cout << s.debut << std::endl;
  Tableau<std::string> sans_mot;
  LectBloc<T>().Lecture(entreePrinc, lesRef, s.motCle, s.diagnostic, tab, sans_mot, true, verif, avant);
  return la_section;
}

// A support or an initial condition names a node reference (or, for a tangent condition,
// an edge reference): another kind is refused on the record, naming the reference, its
// kind and the place, rather than later without its name.
void VerifReferenceDeNoeuds(UtilLecture& entreePrinc, const LesReferences& lesRef, const DdlLim& cond,
                            const Section& s, const std::string& lieu)
{
  {
    const Reference& ref = lesRef.Trouve(cond.NomRef(), cond.NomMaillage());
    const int indic = ref.Indic();
    // a field gives one value to each node of its reference, in its order
    if (indic == 1 && cond.Champ() && cond.Taille() != ref.Nb_entrees())
    {
      std::cout << "\n erreur en lecture de la section " << s.motCle << " : le champ de la reference " << ref.Nom()
                << " donne " << cond.Taille() << " valeur(s) alors que la reference a " << ref.Nb_entrees()
                << " noeud(s) : il en faut une par noeud" << lieu << "\n";
      cond.Affiche();
      entreePrinc.MessageBuffer(s.diagnostic);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (indic == 1 || (indic == 4 && cond.TypeDeCL() == TANGENTE_CL))
      return;
    if (ParaGlob::Francais())
      std::cout << "\n erreur en lecture de la section " << s.motCle << " : la reference " << ref.Nom()
                << " est une reference " << Reference::Genre_en_clair(indic) << " (type " << indic
                << ") alors que les conditions de la section " << s.motCle
                << " portent sur des references de noeuds (nom commencant par N)";
    else
      std::cout << "\n error in reading the section " << s.motCle << " : the reference " << ref.Nom()
                << " is a reference " << Reference::Genre_en_clair(indic) << " (type " << indic
                << ") whereas the conditions of the section " << s.motCle
                << " take references of nodes (name beginning with N)";
    std::cout << lieu << "\n";
    cond.Affiche();
    entreePrinc.MessageBuffer(s.diagnostic);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

// Stops the reading of the linear conditions after the message texte (the place of the
// condition's first record follows it).
// The centre nodes of a rigid motion must exist in their meshes: else the refusal on the
// record of the centre, rather than an index error at the first increment.
void VerifCentresMouvementSolide(UtilLecture& entreePrinc, const DdlLim& cond, const Section& s,
                                 const LesMaillages* lesMail)
{
  const MvtSolide* mvt = cond.Const_MouvementSolide();
  if (lesMail == nullptr || mvt == nullptr)
    return;
  auto lieu = mvt->Lieux_centreNoeud().begin();
  for (const String_et_entier& c : mvt->Liste_ident_centreNoeud())
  {
    const std::string ici = lieu != mvt->Lieux_centreNoeud().end() ? *lieu++ : std::string();
    const int m = c.nom1.empty() ? 1 : lesMail->NumMaillage(c.nom1);
    std::string pourquoi;
    if (m < 1 || m > lesMail->NbMaillage())
      pourquoi = "le maillage " + c.nom1 + " du centre (centre_noeud_=) n'existe pas";
    else if (c.n < 1 || c.n > lesMail->Nombre_noeud(m))
      pourquoi = "le noeud " + std::to_string(c.n) + " du centre (centre_noeud_=) n'existe pas dans le maillage " +
                 lesMail->NomMaillage(m);
    if (pourquoi.empty())
      continue;
    std::cout << "\n erreur en lecture de la section " << s.motCle << " : mouvement solide de la reference "
              << cond.NomRef() << " : " << pourquoi << ici << "\n";
    entreePrinc.MessageBuffer(s.diagnostic);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

[[noreturn]] void Refus_condition(UtilLecture& entreePrinc, const std::string& texte, const std::string& lieu)
{
  std::cout << "\n erreur en lecture de la section " << kLineaires.motCle << " : " << texte << lieu << " \n";
  entreePrinc.MessageBuffer(kLineaires.diagnostic);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// " (n noeud(s))" in the messages.
std::string Noeuds(int n) { return " (" + std::to_string(n) + (n > 1 ? " noeuds)" : " noeud)"); }

// The references of a linear condition: node references, and each associated one as long
// as the main one, since each node of the main reference is tied to the node of the same
// rank of every associated one.
void Verif_references(const I_O_Condilineaire& c, const LesReferences& lesRef, const std::string& lieu,
                      UtilLecture& entreePrinc)
{
  const Reference& ref = lesRef.Trouve(c.NomRef(), c.NomMaillage());
  if (ref.Indic() != 1)
    Refus_condition(entreePrinc, "la reference " + c.NomRef() + " n'est pas une reference de noeuds (nom commencant"
                                 " par N), alors qu'une condition lineaire porte sur des noeuds", lieu);
  const int nb = ref.Nb_entrees();
  const Tableau<std::string>& refs = c.ReferenceAssociees();
  const Tableau<std::string>& mails = c.NomMaillageAssociees();
  for (int j = 1; j <= refs.Taille(); ++j)
  {
    const std::string* mail = j <= mails.Taille() ? &mails(j) : nullptr;
    const std::string nom = refs(j) + (mail != nullptr ? " du maillage " + *mail : std::string());
    const Reference* assoc = lesRef.Cherche_ref(refs(j), mail);
    if (assoc == nullptr)
      Refus_condition(entreePrinc, "la reference associee " + nom + " de la condition sur la reference " + c.NomRef()
                                       + " n'existe pas", lieu);
    if (assoc->Indic() != 1)
      Refus_condition(entreePrinc, "la reference associee " + nom + " de la condition sur la reference " + c.NomRef()
                                       + " n'est pas une reference de noeuds (nom commencant par N)", lieu);
    if (assoc->Nb_entrees() != nb)
      Refus_condition(entreePrinc, "la reference associee " + nom + Noeuds(assoc->Nb_entrees())
                                       + " n'a pas le meme nombre de noeuds que la reference principale " + c.NomRef()
                                       + Noeuds(nb) + " : chaque noeud de la reference principale est lie au noeud"
                                         " de meme rang de chaque reference associee", lieu);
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

void LesCondLim::Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef, const LesMaillages* lesMail)
{
  std::string lieu;
  const bool lu = LitSection<DdlLim>(
      entreePrinc, lesRef, kBlocages, tabBloq,
      [&lesRef, &lieu, lesMail](const DdlLim& c, UtilLecture& e) {
        VerifReferenceDeNoeuds(e, lesRef, c, kBlocages, lieu);
        VerifCentresMouvementSolide(e, c, kBlocages, lesMail);
      },
      Retient_lieu(lieu));
  DimensionneTorseurs();
  FinSection(lu, kBlocages);
}

void LesCondLim::Lecture2(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  // the place of the record naming the main reference, for the refusals of the whole condition
  std::string lieu;
  const auto verif = [this, &lesRef, &lieu](const I_O_Condilineaire& c, UtilLecture& e) {
    Verif_references(c, lesRef, lieu, e);
    lieux_lineaires.push_back(lieu);
  };
  // the conditions already there (added by the program) have no place
  lieux_lineaires.resize(static_cast<std::size_t>(tab_iocondiline.Taille()));
  const bool lu = LitSection<I_O_Condilineaire>(entreePrinc, lesRef, kLineaires, tab_iocondiline, verif,
                                                 Retient_lieu(lieu));
  tab_CLinApplique.Change_taille(tab_iocondiline.Taille());
  DimensionneTorseurs();
  FinSection(lu, kLineaires);
}

void LesCondLim::Lecture3(UtilLecture& entreePrinc, LesReferences& lesRef, const LesMaillages* lesMail)
{
  std::string lieu;
  const bool lu = LitSection<DdlLim>(
      entreePrinc, lesRef, kInitialisation, tabInit,
      [&lesRef, &lieu, lesMail](const DdlLim& c, UtilLecture& e) {
        VerifReferenceDeNoeuds(e, lesRef, c, kInitialisation, lieu);
        VerifCentresMouvementSolide(e, c, kInitialisation, lesMail);
      },
      Retient_lieu(lieu));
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
