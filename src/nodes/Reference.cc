#include "nodes/Reference.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "nodes/LectureTableau.h"

Reference::Reference(const std::string& nom)
    : nom_reference(nom), num_maillage_ref(0), indic_reference(0)
{
}

Reference::Reference(int nbmaille, int indic)
    : nom_reference("aucun nom"), num_maillage_ref(nbmaille), indic_reference(indic)
{
}

Reference::Reference(const std::string& nom, int nbmaille, int indic)
    : nom_reference(nom), num_maillage_ref(nbmaille), indic_reference(indic)
{
}

Reference& Reference::operator=(const Reference& ref)
{
  indic_reference = ref.indic_reference;
  num_maillage_ref = ref.num_maillage_ref;
  nom_reference = ref.nom_reference;
  return *this;
}

MotCle& Reference::motCle()
{
  static MotCle& m = *new MotCle(tab_Zero_string());
  return m;
}

void Reference::Affiche() const
{
  std::cout << "\nNom de la reference : " << nom_reference << " , maillage nb ="
            << num_maillage_ref << ", de type = " << indic_reference << "\n";
}

void Reference::Ecrit_int_base_info(std::ostream& sort) const
{
  sort << nom_reference << " " << num_maillage_ref << " ";
}

void Reference::Lect_int_base_info(std::istream& ent)
{
  ent >> nom_reference >> num_maillage_ref;
  if (!ent) ErreurLectureBaseInfo("nom ou numero de maillage illisible");
}

void Reference::ErreurAffectation(const char* ligne1, const char* ligne2)
{
  std::cout << ligne1 << ligne2 << std::endl;
  Sortie(1);
}

void Reference::AvertissementVide() const
{
  if (ParaGlob::NiveauImpression() >= 2)
    std::cout << "\n attention: ref " << nom_reference
              << " sans numero associe, on ne la sauvegarde pas ";
}

namespace {
// Largest number of a node, an element or a local entity (an int).
constexpr double numero_max = 2147483647.;

// Outcome of the reading of one word as a number of a reference.
enum class Numero { valide, pas_un_nombre, impossible };

// The word as a number: a real written in full in decimal (2.9 gives 2, 1e2 gives 100),
// truncated toward zero, which must give an int of at least 1.
Numero LitNumero(const std::string& mot, int& n)
{
  if (mot.empty() || mot.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return Numero::pas_un_nombre;
  char* fin = nullptr;
  const double x = std::strtod(mot.c_str(), &fin);
  if (fin != mot.c_str() + mot.size()) return Numero::pas_un_nombre;
  if (!(x >= 1. && x < numero_max + 1.)) return Numero::impossible;  // nan, infinities too
  n = static_cast<int>(x);  // truncation toward zero
  return Numero::valide;
}
}  // namespace

void Reference::ErreurLectureItems(UtilLecture& entree, const std::string& raison,
                                   const char* message) const
{
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? "\n Erreur de lecture de la reference " : "\n Error in reading the reference ")
            << nom_reference << " : " << raison
            << (fr ? " \n contenu du buffer = " : " \n  buffer = ") << entree.ligne_filtree
            << std::endl;
  entree.MessageBuffer(message);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

bool Reference::LectureItems(UtilLecture& entree, int par_item, std::vector<int>& valeurs,
                             const char* message_fr, const char* message_en)
{
  const bool fr = ParaGlob::Francais();
  const char* message = fr ? message_fr : message_en;
  valeurs.clear();
  *entree.flot_donnee >> nom_reference;
  bool sur_record_du_nom = true;
  if (entree.flot_donnee->eof() && !entree.flot_donnee->fail())
  {
    entree.NouvelleDonnee();  // the numbers may begin on the next record
    sur_record_du_nom = false;
  }
  const bool motcle_ici = motCle().SimotCle(entree.ligne_filtree) != 0;
  if (entree.flot_donnee->fail() && !motcle_ici)
  {
    if (fr)
      std::cout << " \n Erreur de lecture de reference \n contenu du buffer = ";
    else
      std::cout << " \n Error of reference reading \n  buffer = ";
    std::cout << entree.ligne_filtree << std::endl;
    entree.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  if (motcle_ici)
  {
    entree.FlotDebutDonnee();
    // a name alone on its record, followed by a keyword (the end of a .lis, elements in a
    // .kor): an empty reference, as it would be before another name
    if (sur_record_du_nom)
      return false;
    std::cout << (fr ? "\n WARNING : aucun numero attache a la reference = "
                     : "\n WARNING : no number linked to the reference = ")
              << nom_reference << std::endl;
    return true;
  }
  // Every word of the records of the list is a number; a record of its own that does not
  // begin with a number starts whatever follows and is left unread. An item may run over
  // two records, but one left incomplete is an error, as is any other word among the
  // numbers: either would otherwise swallow what follows without a word.
  int item[3] = {0, 0, 0};
  int dans_item = 0;  // parts of the current item read so far
  bool debut_record = !sur_record_du_nom;
  const auto incomplet = [&]() {
    ErreurLectureItems(entree,
                       (fr ? "le dernier element de la liste est incomplet, "
                           : "the last item of the list is incomplete, ") +
                           std::to_string(dans_item) +
                           (fr ? " nombre(s) lu(s) sur " : " number(s) read out of ") +
                           std::to_string(par_item),
                       message);
  };
  while (true)
  {
    std::string mot;
    if (*entree.flot_donnee >> mot)
    {
      int n = 0;
      const Numero lu = LitNumero(mot, n);
      if (lu == Numero::pas_un_nombre && debut_record && dans_item == 0)
      {
        entree.FlotDebutDonnee();
        break;
      }
      if (lu == Numero::pas_un_nombre && debut_record) incomplet();  // the next record
      if (lu == Numero::pas_un_nombre)
      {
        const char* raison = fr ? "ce mot n'est pas un numero : " : "this word is not a number: ";
        ErreurLectureItems(entree, raison + mot, message);
      }
      if (lu == Numero::impossible)
        ErreurLectureItems(entree,
                           (fr ? "numero impossible : " : "impossible number: ") + mot +
                               (fr ? " (on attend un entier de 1 a 2147483647)"
                                   : " (an integer from 1 to 2147483647 is expected)"),
                           message);
      debut_record = false;
      item[dans_item++] = n;
      if (dans_item == par_item)
      {
        valeurs.insert(valeurs.end(), item, item + par_item);
        dans_item = 0;
      }
      continue;
    }
    // End of the record: the list goes on on the next one, unless it holds a keyword.
    if (dans_item == 0)
      entree.NouvelleDonnee();
    else
    {
      try
      {
        entree.NouvelleDonnee();
      }
      catch (const UtilLecture::ErrNouvelleDonnee& e)
      {
        if (e.code != 1) throw;
        incomplet();  // the input ends inside an item
      }
    }
    if (motCle().SimotCle(entree.ligne_filtree) != 0)
    {
      if (dans_item != 0) incomplet();
      break;
    }
    debut_record = true;
  }
  if (valeurs.empty())
    std::cout << (fr ? "\n WARNING : aucun numero attache a la reference = "
                     : "\n WARNING : no number linked to the reference = ")
              << nom_reference << std::endl;
  return true;
}

void Reference::SupprimeDoublonsTables(Tableau<int>* const* tabs, int nb,
                                       const char* const* libelles)
{
  const int n = tabs[0]->Taille();
  if (n < 2) return;
  // Sorting the items with their positions puts equal items side by side, in order of
  // position: each one followed by an equal item occurs later and is dropped.
  struct Item
  {
    int cle[3];
    int position;
  };
  std::vector<Item> items(n);
  for (int i = 1; i <= n; ++i)
  {
    Item& it = items[i - 1];
    for (int k = 0; k < 3; ++k) it.cle[k] = k < nb ? (*tabs[k])(i) : 0;
    it.position = i;
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.cle[0] != b.cle[0]) return a.cle[0] < b.cle[0];
    if (a.cle[1] != b.cle[1]) return a.cle[1] < b.cle[1];
    if (a.cle[2] != b.cle[2]) return a.cle[2] < b.cle[2];
    return a.position < b.position;
  });
  std::vector<bool> garde(n + 1, true);
  int nb_gardes = n;
  for (int j = 0; j + 1 < n; ++j)
    if (items[j].cle[0] == items[j + 1].cle[0] && items[j].cle[1] == items[j + 1].cle[1] &&
        items[j].cle[2] == items[j + 1].cle[2])
    {
      garde[items[j].position] = false;
      --nb_gardes;
    }
  if (nb_gardes == n) return;
  if (ParaGlob::NiveauImpression() >= 4)
    for (int i = 1; i <= n; ++i)  // one message per dropped item, in order of position
      if (!garde[i])
      {
        std::cout << "\n *** attention suppression doublon: ref " << nom_reference
                  << " maillage:" << num_maillage_ref;
        for (int k = 0; k < nb; ++k) std::cout << libelles[k] << (*tabs[k])(i);
        std::cout << std::endl;
      }
  for (int k = 0; k < nb; ++k)
  {
    Tableau<int>& t = *tabs[k];
    int m = 0;
    for (int i = 1; i <= n; ++i)
      if (garde[i]) t(++m) = t(i);
  }
  for (int k = 0; k < nb; ++k) tabs[k]->Change_taille(nb_gardes);
}

void Reference::EcritLis(std::ostream& sort, const Tableau<int>* const* tabs, int nb) const
{
  const int n = tabs[0]->Taille();
  sort << "\n" << std::setw(6) << nom_reference << " ";
  for (int i = 1; i <= n; ++i)
  {
    if (i > 1 && (i - 1) % 20 == 0) sort << "\n";
    for (int k = 0; k < nb; ++k) sort << (*tabs[k])(i) << " ";
  }
  sort << "\n";
}

void Reference::EcritItems(std::ostream& sort, const char* label,
                           const Tableau<int>* const* tabs, int nb) const
{
  const int n = tabs[0]->Taille();
  sort << label << n << "  ";
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < nb; ++k) sort << (*tabs[k])(i) << "  ";
  sort << "\n";
}

void Reference::ErreurLectureBaseInfo(const std::string& raison) const
{
  std::cout << "\n *** erreur en lecture de la reference " << nom_reference << " : " << raison
            << std::endl;
  Sortie(1);
}

void Reference::LitItems(std::istream& ent, Tableau<int>* const* tabs, int nb)
{
  std::string mot;
  int n = -1;
  ent >> mot >> n;
  if (!ent || n < 0) ErreurLectureBaseInfo("nombre d'elements invalide " + std::to_string(n));
  // The count has no bound: the items are read before the tables are sized.
  std::vector<int> lus;
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < nb; ++k)
    {
      int x = 0;
      ent >> x;
      if (!ent) ErreurLectureBaseInfo("element " + std::to_string(i) + " illisible");
      if (x < 1) ErreurLectureBaseInfo("numero impossible " + std::to_string(x));
      lus.push_back(x);
    }
  for (int k = 0; k < nb; ++k)
  {
    tabs[k]->Change_taille(n);
    for (int i = 1; i <= n; ++i) (*tabs[k])(i) = lus[(i - 1) * nb + k];
  }
}

void Reference::LitNumeros(std::istream& ent, Tableau<int>& tab)
{
  int n = -1;
  if (!LectureTableau::Entete(ent, LectureTableau::sans_borne, n))
    ErreurLectureBaseInfo(ent ? "nombre de numeros invalide " + std::to_string(n)
                              : std::string("numeros illisibles"));
  Tableau<int> lus;
  if (!LectureTableau::Entrees(ent, n, lus)) ErreurLectureBaseInfo("numeros illisibles");
  for (int i = 1; i <= n; ++i)
    if (lus(i) < 1) ErreurLectureBaseInfo("numero impossible " + std::to_string(lus(i)));
  tab = lus;
}

const char* Reference::Genre_en_clair(int indic)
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
  if (indic < 1 || indic > 8)
    return "";
  return ParaGlob::Francais() ? genres_fr[indic] : genres_en[indic];
}
