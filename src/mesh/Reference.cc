/*
 * Holds the name, mesh number and type indicator of a reference, and does the text input, output
 * and duplicate removal for lists of integer items. An item is one or several integers. Reading
 * from the data file delivers them in one flat vector, item after item, whereas the other list
 * methods work on nb parallel 1-based tables, entry i of each table forming item i. Those methods
 * take the item count from the first table, so the tables must have equal sizes.
 */
#include "mesh/Reference.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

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
  // Built at the first call and never destroyed, so the one keyword table serves all references
  // until the process ends.
  static MotCle& m = *new MotCle(tab_Zero_string());
  return m;
}

void Reference::Affiche() const
{
  std::cout << "\nNom de la reference : " << nom_reference << " , maillage nb ="
            << num_maillage_ref << ", de type = " << indic_reference << "\n";
}

// The type indicator is not written, so Lect_int_base_info leaves it unchanged. The name is read
// back with >>, hence it must be a single word.
void Reference::Ecrit_int_base_info(std::ostream& sort) const
{
  sort << nom_reference << " " << num_maillage_ref << " ";
}

void Reference::Lect_int_base_info(std::istream& ent)
{
  ent >> nom_reference >> num_maillage_ref;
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
// Reads one real and converts it; false when the read failed or the value is no integer
// that an int can hold.
bool LitEntier(std::istream& flot, int& n)
{
  double x = 0.;
  flot >> x;
  // The negated comparison also rejects NaN, and the bound keeps the cast below within the range
  // of int.
  if (flot.fail() || !(std::fabs(x) < 2147483647.)) return false;
  n = static_cast<int>(x);  // truncation toward zero
  return true;
}
}  // namespace

// Returns false when a keyword stands where the reference was expected; nom_reference has been
// overwritten by then and valeurs is empty. Otherwise returns true, even with no number found, so
// the caller has to look at valeurs. With par_item = 2, the record "ref 1 2 3 4" gives valeurs =
// {1, 2, 3, 4}, that is two items.
bool Reference::LectureItems(UtilLecture& entree, int par_item, std::vector<int>& valeurs,
                             const char* message_fr, const char* message_en)
{
  const bool fr = ParaGlob::Francais();
  valeurs.clear();
  *entree.flot_donnee >> nom_reference;
  bool sur_record_du_nom = true;
  if (entree.flot_donnee->eof() && !entree.flot_donnee->fail())
  {
    entree.NouvelleDonnee();  // the numbers may begin on the next record
    sur_record_du_nom = false;
  }
  // Tested after the possible change of record, so a keyword that follows a lone name is seen too.
  const bool motcle_ici = motCle().SimotCle(entree.ligne_filtree) != 0;
  if (entree.flot_donnee->fail() && !motcle_ici)
  {
    if (fr)
      std::cout << " \n Erreur de lecture de reference \n contenu du buffer = ";
    else
      std::cout << " \n Error of reference reading \n  buffer = ";
    std::cout << entree.ligne_filtree << std::endl;
    entree.MessageBuffer(fr ? message_fr : message_en);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  if (motcle_ici)
  {
    entree.FlotDebutDonnee();
    return false;
  }
  bool trouve_passe = true, aucun = true, motcle = false;
  while (trouve_passe && !motcle)
  {
    trouve_passe = false;
    while (entree.flot_donnee->good() && !entree.flot_donnee->eof())
    {
      int item[3] = {0, 0, 0};
      bool ok = true;
      for (int r = 0; r < par_item && ok; ++r)
      {
        // Blanks are skipped first so that trailing ones do not hide the end of the record. With
        // par_item = 2, a record ending in 7 followed by a record starting with 2 gives the item
        // (7, 2).
        if (r > 0)
        {
          *entree.flot_donnee >> std::ws;
          if (entree.flot_donnee->eof()) entree.NouvelleDonnee();  // an item split over two records
        }
        ok = LitEntier(*entree.flot_donnee, item[r]);
      }
      // Only complete items are stored, which keeps the size of valeurs a multiple of par_item.
      if (ok)
      {
        for (int r = 0; r < par_item; ++r) valeurs.push_back(item[r]);
        trouve_passe = true;
        aucun = false;
      }
    }
    if (aucun && !sur_record_du_nom)
    {
      // Nothing on a record other than the name's: it starts whatever follows.
      entree.FlotDebutDonnee();
      break;
    }
    if (trouve_passe || aucun)
    {
      entree.NouvelleDonnee();
      sur_record_du_nom = false;
      motcle = motCle().SimotCle(entree.ligne_filtree) != 0;
    }
    else
      entree.FlotDebutDonnee();
  }
  if (valeurs.empty())
    std::cout << (fr ? "\n WARNING : aucun numero attache a la reference = "
                     : "\n WARNING : no number linked to the reference = ")
              << nom_reference << std::endl;
  return true;
}

// Two items are equal only if they agree in all nb tables: (4,1) and (4,2) are both kept. The last
// occurrence survives, so 3 5 3 7 becomes 5 3 7.
void Reference::SupprimeDoublonsTables(Tableau<int>* const* tabs, int nb,
                                       const char* const* libelles)
{
  const int n = tabs[0]->Taille();
  std::vector<bool> garde(n + 1, true);
  int nb_gardes = n;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
    {
      bool egal = true;
      for (int k = 0; k < nb && egal; ++k) egal = (*tabs[k])(i) == (*tabs[k])(j);
      if (egal)
      {
        garde[i] = false;
        --nb_gardes;
        if (ParaGlob::NiveauImpression() >= 4)
        {
          std::cout << "\n *** attention suppression doublon: ref " << nom_reference
                    << " maillage:" << num_maillage_ref;
          for (int k = 0; k < nb; ++k) std::cout << libelles[k] << (*tabs[k])(i);
          std::cout << std::endl;
        }
        // One later match is enough; going on would decrement nb_gardes again for the same item.
        break;
      }
    }
  if (nb_gardes == n) return;
  for (int k = 0; k < nb; ++k)
  {
    Tableau<int>& t = *tabs[k];
    int m = 0;
    // Compacting in place works because m never exceeds i, so no entry is overwritten before it
    // has been read.
    for (int i = 1; i <= n; ++i)
      if (garde[i]) t(++m) = t(i);
    t.Change_taille(nb_gardes);
  }
}

void Reference::EcritLis(std::ostream& sort, const Tableau<int>* const* tabs, int nb) const
{
  const int n = tabs[0]->Taille();
  sort << "\n" << std::setw(6) << nom_reference << " ";
  for (int i = 1; i <= n; ++i)
  {
    // The line breaks after 20 items, not 20 numbers: with two tables a full line holds 40
    // numbers.
    if (i > 1 && (i - 1) % 20 == 0) sort << "\n";
    for (int k = 0; k < nb; ++k) sort << (*tabs[k])(i) << " ";
  }
  sort << "\n";
}

void Reference::EcritItems(std::ostream& sort, const char* label,
                           const Tableau<int>* const* tabs, int nb) const
{
  const int n = tabs[0]->Taille();
  // Nothing separates label from the count, so label must end with a blank for LitItems to read
  // them as a word and a number.
  sort << label << n << "  ";
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < nb; ++k) sort << (*tabs[k])(i) << "  ";
  sort << "\n";
}

void Reference::LitItems(std::istream& ent, Tableau<int>* const* tabs, int nb)
{
  std::string mot;
  int n = -1;
  ent >> mot >> n;
  // Both tests matter: a failed extraction may store 0 in n, which the sign test alone would
  // accept. A count of 0 is valid and empties the tables.
  if (!ent || n < 0)
  {
    std::cout << "\n *** erreur en lecture de la reference " << nom_reference
              << " : nombre d'elements invalide " << n << std::endl;
    Sortie(1);
  }
  for (int k = 0; k < nb; ++k) tabs[k]->Change_taille(n);
  // Same interleaved order as EcritItems: tables {4, 7} and {1, 2} are stored as 4 1 7 2.
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < nb; ++k) ent >> (*tabs[k])(i);
}
