/*
 * Reads the lists of data given by reference from the command file, checks them, and prints, saves
 * and restores them. Lecture1 and Lecture2 move to a section keyword and offer the current record
 * to the list readers; each reader hands LectBloc a check that runs while the block's record is
 * still current and throws when the block is refused. Accepted blocks go to the end of their
 * table, and for some lists their place goes to lieux, whose vectors must stay parallel to the
 * tables. Ecriture_base_info and Lecture_base_info share one fixed order of tables, and the
 * restart reading clears lieux because its blocks have no place.
 */
#include "blocks/DiversStockage.h"

#include <iostream>
#include <limits>
#include <string>

#include "blocks/LectBloc.h"
#include "containers/Contient.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "nodes/LesReferences.h"

namespace {

// The keywords of the first reading.
const char* const kMotsLecture1[] = {"epaisseurs",
                                     "largeurs",
                                     "masse_volumique",
                                     "dilatation_thermique",
                                     "hourglass_gestion_",
                                     "sections",
                                     "variation_section",
                                     "integrale_sur_volume_",
                                     "integrale_sur_vol_et_temps_",
                                     "stabilisation_transvers_membrane_biel_",
                                     "repere_anisotropie_",
                                     "statistique_sur_RefNoeuds_",
                                     "statistique_sur_RefNoeuds_et_temps_"};

// The largest table a restart record may give: beyond, the count is taken as unreadable.
const int kTailleMaxiReprise = 10000000;

// Decides both whether Lecture1 enters its loop and whether it makes another pass. A keyword added
// to the table above therefore needs a reader in that loop, or the loop would turn on the same
// record for ever. masse_addi is left out because Lecture2 reads it.
bool Mot_lecture1(const std::string& texte)
{
  // Only a yes or no comes out, so the order of the keywords and the fact that one may contain
  // another do not matter here.
  for (const char* mot : kMotsLecture1)
    if (Contient(texte, mot))
      return true;
  return false;
}

// The kinds of reference the lists take.
enum Genre_liste
{
  // These two values are compared directly with Reference::Indic(), so they must keep the codes
  // that function returns.
  kNoeuds = 1,
  kElements = 2
};

// The reference of block b must be of the kind genre: else its refusal on the record, with
// the kind found and the place.
template <class T>
void Verif_genre(const T& b, const LesReferences& lesRef, Genre_liste genre, const char* motCle, UtilLecture& entree,
                 const char* message)
{
  // The search takes the reference name and the mesh name together, since both are part of what
  // the block designates.
  const Reference& ref = lesRef.Trouve(b.NomRef(), b.NomMaillage());
  if (ref.Indic() == genre)
    return;
  const int indic = ref.Indic();
  const std::string lieu = Lieu_de_lecture(entree.Nom_fichier_courant(), entree.Numero_ligne_courante());
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture de la section " << motCle << " : la reference " << ref.Nom()
              << " est une reference " << Reference::Genre_en_clair(indic) << " (type " << indic
              << ") alors que la section " << motCle << " porte sur des references "
              << (genre == kNoeuds ? "de noeuds (nom commencant par N)" : "d'elements (nom commencant par E)") << lieu
              << " \n";
  else
    std::cout << "\n error in reading the section " << motCle << " : the reference " << ref.Nom()
              << " is a reference " << Reference::Genre_en_clair(indic) << " (type " << indic << ") whereas the section "
              << motCle << " takes references "
              << (genre == kNoeuds ? "of nodes (name beginning with N)" : "of elements (name beginning with E)") << lieu
              << " \n";
  // The messages above must come before the throw: the exception carries only the code -1, so the
  // explanation exists nowhere else.
  entree.MessageBuffer(message);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// A record holds one block: a word left after it (unknown word or value too many) is
// refused with its place.
template <class T>
void Verif_fin_enregistrement(const T& b, const char* motCle, UtilLecture& e, const char* message)
{
  // The extraction skips blanks, so trailing spaces are not taken for a word. For a block that
  // takes one value, a record ending in "0.5 0.7" leaves "0.7" here and is refused.
  std::string reste;
  if (*e.flot_donnee >> reste)
  {
    if (ParaGlob::Francais())
      std::cout << "\n erreur en lecture de la section " << motCle << " sur la reference " << b.NomRef()
                << " : le mot \"" << reste << "\" n'est pas lu (mot inconnu ou valeur en trop)"
                << Lieu_de_lecture(e.Nom_fichier_courant(), e.Numero_ligne_courante()) << " \n";
    else
      std::cout << "\n error in reading the section " << motCle << " on the reference " << b.NomRef()
                << ": the word \"" << reste << "\" is not read (unknown word or value too many)"
                << Lieu_de_lecture(e.Nom_fichier_courant(), e.Numero_ligne_courante()) << " \n";
    e.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // Finding nothing left is the normal case, but it puts the stream in a failed state; without
  // this reset the next extraction from it would fail at once.
  e.flot_donnee->clear();
}

// Reads the list of motCle, if the current record holds it, onto tab (the keyword on a
// record of its own, no extra end word), each reference of the kind genre.
template <class T>
void Lit_liste(UtilLecture& entree, LesReferences& lesRef, const char* motCle, const char* message,
               Tableau<T>& tab, Genre_liste genre)
{
  Tableau<std::string> aucun;
  // The checks run inside the reading, block by block, so the file and line numbers they print are
  // those of the record at fault and not those of the end of the list.
  LectBloc<T>().Lecture(entree, lesRef, motCle, message, tab, aucun, true, [&](const T& b, UtilLecture& e) {
    Verif_fin_enregistrement(b, motCle, e, message);
    Verif_genre(b, lesRef, genre, motCle, e, message);
  });
}

// Check of one block on its record: a value given (not a function) must be strictly
// positive, or positive or zero when zero_admis.
template <bool zero_admis>
void Verif_positif(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& entree, const char* quoi)
{
  // A null pointer means the block names a function: its values are not known at reading time, so
  // it is accepted. With zero_admis false, 2.5 passes and 0 is refused; with it true, 0 passes and
  // -1 is refused. A NaN fails both comparisons and is refused in either case.
  const double* v = b.Val();
  if (v == nullptr || *v > 0. || (zero_admis && *v == 0.))
    return;
  std::cout << "\n erreur en lecture des " << quoi << " : la valeur " << *v << " de la reference " << b.NomRef()
            << (zero_admis ? " ne doit pas etre negative " : " doit etre strictement positive ");
  entree.MessageBuffer(std::string("** lecture des ") + quoi + " **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// A dynamic calculation divides by the mass: a density of 0 is refused there (the dynamic
// relaxation has a mass of its own, a combined calculation says it per sub-calculation).
bool Masse_necessaire()
{
  // Without general parameters the type of calculation is unknown, and the stricter rule on the
  // density is not applied.
  if (ParaGlob::param == nullptr)
    return false;
  const EnumTypeCalcul t = ParaGlob::param->TypeCalcul_maitre();
  // The range is tested first, so that only a type numbered 1 to nbmax_EnumTypeCalcul is passed to
  // Evolution_temporelle_du_calcul; the two exceptions are removed last.
  return t >= 1 && t <= nbmax_EnumTypeCalcul && Evolution_temporelle_du_calcul(t) == DYNAMIQUE &&
         t != dynamique_relaxation_dynam && t != combiner;
}

// Works in two stages: a negative density is refused in every calculation, then 0 is refused only
// where Masse_necessaire says the mass is needed. The answer depends on the type of calculation
// known at the moment the list is read.
void Verif_masse_volumique(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& entree)
{
  Verif_positif<true>(b, entree, "masses volumiques");
  // The pointer is tested again because Verif_positif returns normally for a function. A density
  // of 0 also comes through that first check, and is stopped here only for the dynamic types
  // concerned.
  const double* v = b.Val();
  if (v == nullptr || *v != 0. || !Masse_necessaire())
    return;
  std::cout << "\n erreur en lecture des masses volumiques : la valeur 0 de la reference " << b.NomRef()
            << " est impossible dans un calcul dynamique (" << Nom_TypeCalcul(ParaGlob::param->TypeCalcul_maitre())
            << ") ";
  entree.MessageBuffer("** lecture des masses volumiques **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Lit_liste_verifiee takes a pointer to a function of two arguments, so this wrapper and the two
// after it fix the template choice and the word used in the message. All three refuse 0 as well as
// negative values.
void Verif_epaisseur(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& e)
{
  Verif_positif<false>(b, e, "epaisseurs");
}
void Verif_largeur(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& e) { Verif_positif<false>(b, e, "largeurs"); }
void Verif_section(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& e) { Verif_positif<false>(b, e, "sections"); }
// The thermal dilatation is a switch of the element (1 on, 0 off), the coefficient being the
// thermal law's alphaT=: any other value would be taken as off.
void Verif_dilatation(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& entree)
{
  // Exact comparison is right here, as 0 and 1 have exact double values. A user who gives the
  // expansion coefficient itself, say 1.2e-5, is refused instead of having the expansion silently
  // left off.
  const double* v = b.Val();
  if (v == nullptr || *v == 0. || *v == 1.)
    return;
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture de la dilatation thermique : la valeur " << *v << " de la reference "
              << b.NomRef() << " n'est ni 0 ni 1 : dilatation_thermique est un interrupteur, 1 met en service la "
              << "dilatation dont le coefficient est le alphaT= de la loi thermique, 0 l'arrete (fichier "
              << entree.Nom_fichier_courant() << " ligne " << entree.Numero_ligne_courante() << ") ";
  else
    std::cout << "\n error in reading the thermal dilatation: the value " << *v << " of the reference " << b.NomRef()
              << " is neither 0 nor 1: dilatation_thermique is a switch, 1 turns on the expansion whose "
              << "coefficient is the alphaT= of the thermal law, 0 turns it off (file " << entree.Nom_fichier_courant()
              << " line " << entree.Numero_ligne_courante() << ") ";
  entree.MessageBuffer("** lecture des coefficients de dilatation thermique **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
// a negative mass gives an acceleration against the force
void Verif_masse_addi(const BlocDdlLim<BlocScal_ou_fctnD>& b, UtilLecture& e)
{
  // Zero is admitted, and unlike a density it is admitted in dynamic calculations too.
  Verif_positif<true>(b, e, "masses additionnelles");
}

// The same, each block checked by verif on its own record, whose place is appended to
// lieux (kept parallel to tab: nothing is appended when the reading stops).
template <class T>
void Lit_liste_verifiee(UtilLecture& entree, LesReferences& lesRef, const char* motCle, const char* message,
                        Tableau<T>& tab, void (*verif)(const T&, UtilLecture&), std::vector<std::string>& lieux,
                        Genre_liste genre)
{
  Tableau<std::string> aucun;
  // Places are gathered aside first. If the third block of a list is refused after two were
  // accepted, the exception destroys this vector and lieux keeps its former length.
  std::vector<std::string> lus;
  LectBloc<T>().Lecture(entree, lesRef, motCle, message, tab, aucun, true, [&](const T& b, UtilLecture& e) {
    Verif_fin_enregistrement(b, motCle, e, message);
    Verif_genre(b, lesRef, genre, motCle, e, message);
    // The list's own check comes last, on a block whose record is fully read and whose reference
    // has the right kind.
    verif(b, e);
    const bool fr = ParaGlob::Francais();
    // Reached only when the three checks above have accepted the block, so there is one place per
    // accepted block. The text is built in the language in force now, for example ", fichier
    // essai.info ligne 42", and is kept as it stands.
    lus.push_back((fr ? ", fichier " : ", file ") + e.Nom_fichier_courant() + (fr ? " ligne " : " line ") +
                  std::to_string(e.Numero_ligne_courante()));
  });
  // Appending, and not replacing, follows the table when a keyword comes twice: a list of 2 blocks
  // then one of 3 give places 1 to 5, matching blocks 1 to 5.
  lieux.insert(lieux.end(), lus.begin(), lus.end());
}

// A block whose checks are the elements' own.
template <class T>
void Rien_a_verifier(const T&, UtilLecture&)
{
}

// Passes over the records up to one that holds a section keyword.
void Jusqu_au_mot_cle(UtilLecture& entree)
{
  MotCle motCle(tab_Zero_string());
  // When the current record already holds a section keyword nothing is read, so calling this twice
  // in a row is harmless. Records passed over are dropped without a message.
  while (motCle.SimotCle(entree.ligne_filtree) == 0)
    entree.NouvelleDonnee();
}

// Stops the run at the first pair of equal blocks of tab.
template <class T>
void Doublons(const Tableau<T>& tab, const char* message, const char* etiquette)
{
  // Starting j at i + 1 tests each pair once and never a block against itself: 4 blocks give 6
  // comparisons, and a table of 0 or 1 block gives none.
  for (int i = 1; i <= tab.Taille(); ++i)
    for (int j = i + 1; j <= tab.Taille(); ++j)
      KV_VERIF(!(tab(i) == tab(j)), message << " cela va poser des problemes de referencement a l'execution, il "
                                                  "faut en supprimer une !! "
                                            << etiquette << tab(i) << std::endl);
}

// Prints a table that is not empty, after the heading when it is the first one.
template <class T>
void Affiche_table(const Tableau<T>& tab, const char* etiquette, bool& entete, const char* texte_entete)
{
  // An empty table returns before touching the flag, so the heading waits for the first table that
  // has something to print.
  if (tab.Taille() == 0)
    return;
  if (!entete)
  {
    std::cout << texte_entete;
    entete = true;
  }
  std::cout << tab.Taille() << etiquette;
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Affiche();
  std::cout << "\n\n";
}

// The count precedes the blocks so that Lit_table can size its table before reading them. An empty
// thickness table is written "epaisseurs 0 ". Changing the number of words in a label means
// changing the nb_mots given for it in Lecture_base_info.
template <class T>
void Ecrit_table(std::ostream& sort, const char* etiquette, const Tableau<T>& tab)
{
  sort << etiquette << tab.Taille() << " ";
  for (int i = 1; i <= tab.Taille(); ++i)
    sort << tab(i) << "  ";
}

// Reads a table written by Ecrit_table; the label has nb_mots words.
template <class T>
void Lit_table(std::istream& ent, int nb_mots, Tableau<T>& tab)
{
  // The words of the label are skipped without being compared; the last one only serves the error
  // message. With nb_mots too small, "variation de section 2" read as a one-word label would meet
  // "de" where the count is expected, and the run would stop.
  std::string mot;
  for (int i = 0; i < nb_mots; ++i)
    ent >> mot;
  // The count is read as a long and checked before it is narrowed to int. A number too large even
  // for a long makes the extraction fail, which the same test catches.
  long n = -1;
  ent >> n;
  KV_VERIF(!ent.fail() && n >= 0 && n <= kTailleMaxiReprise,
           "\n erreur en lecture des divers stockages: nombre de blocs illisible ou hors de [0,"
               << kTailleMaxiReprise << "] apres " << mot << "\n DiversStockage::Lecture_base_info(..." << std::endl);
  // The table takes exactly the size read, whatever it held before; with 0 it ends up empty and
  // the loop below does nothing.
  tab.Change_taille(static_cast<int>(n));
  for (int i = 1; i <= tab.Taille(); ++i)
    ent >> tab(i);
}

}  // namespace

// ------------------------------------------------------------------------ command file

void DiversStockage::Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  // The tests that follow look only at the current record, so it must first be brought to a
  // section keyword.
  Jusqu_au_mot_cle(entreePrinc);
  const int niveau = ParaGlob::NiveauImpression();
  bool lecture = false;
  if (Mot_lecture1(entreePrinc.ligne_filtree))
  {
    if (niveau > 3)
      std::cout << " debut de la lecture des divers stockages 1 " << std::endl;
    lecture = true;
  }
  // One pass offers the current record to each list reader in a fixed order; lists that
  // come in another order take further passes. Each pass reads at least the list whose
  // keyword the record holds, so the loop ends.
  while (Mot_lecture1(entreePrinc.ligne_filtree))
  {
    // The key given to lieux must be the keyword that callers pass to Lieu_lecture. Indexing
    // creates the vector at first use, so a list that was never met simply has an empty one.
    Lit_liste_verifiee(entreePrinc, lesRef, "epaisseurs", " lecture des epaisseurs ", tabEpaiss, Verif_epaisseur,
                       lieux["epaisseurs"], kElements);
    Lit_liste_verifiee(entreePrinc, lesRef, "largeurs", " lecture des largeurs ", tabLargeurs, Verif_largeur,
                       lieux["largeurs"], kElements);
    Lit_liste_verifiee(entreePrinc, lesRef, "sections", " lecture des sections ", tabSect, Verif_section,
                       lieux["sections"], kElements);
    // No place is kept for this list, so Lieu_lecture returns an empty string for it. The reader
    // of "sections" above cannot take this record, because "variation_section" has no final s.
    Lit_liste(entreePrinc, lesRef, "variation_section", " lecture des sections ", tabVarSect, kElements);
    Lit_liste_verifiee(entreePrinc, lesRef, "masse_volumique", " lecture des masse_volumique ", tabMasseVolu,
                       Verif_masse_volumique, lieux["masse_volumique"], kElements);
    Lit_liste_verifiee(entreePrinc, lesRef, "dilatation_thermique",
                       " lecture des coefficients de dilatation thermique ", tabCoefDila, Verif_dilatation,
                       lieux["dilatation_thermique"], kElements);
    Lit_liste(entreePrinc, lesRef, "hourglass_gestion_", " lecture de la gestion des modes d'hourglass ",
              tabGesHourglass, kElements);
    Lit_liste(entreePrinc, lesRef, "integrale_sur_volume_", " lecture des integrales sur le volume ", tabIntegVol,
              kElements);
    // Neither integral keyword contains the other, as they part after "integrale_sur_vol", so no
    // guard like the one on the statistics is needed.
    Lit_liste(entreePrinc, lesRef, "integrale_sur_vol_et_temps_",
              " lecture des integrales sur le volume et le temps ", tabIntegVol_et_temps, kElements);
    // their places, for the element that refuses its block
    Lit_liste_verifiee(entreePrinc, lesRef, "stabilisation_transvers_membrane_biel_",
                       " lecture des stabilisations transversales ", tabStabMembBiel, Rien_a_verifier,
                       lieux["stabilisation_transvers_membrane_biel_"], kElements);
    Lit_liste(entreePrinc, lesRef, "repere_anisotropie_", " lecture d'un repere d'anisotropie ", tabRepAnisotrope,
              kElements);
    // the plain statistics keyword is a prefix of the one over time
    if (!Contient(entreePrinc.ligne_filtree, "statistique_sur_RefNoeuds_et_temps_"))
      Lit_liste(entreePrinc, lesRef, "statistique_sur_RefNoeuds_", " lecture des statistique_sur_RefNoeuds_ ",
                tabStatistique, kNoeuds);
    // When the plain statistics come first in the file, this reader can take the list over time in
    // the same pass. In the opposite order the plain list waits for the next pass.
    Lit_liste(entreePrinc, lesRef, "statistique_sur_RefNoeuds_et_temps_",
              " lecture des statistique_sur_RefNoeuds_et_temps_", tabStatistique_et_temps, kNoeuds);
  }
  // Run once the loop is over, on the whole tables, so a block equal to one kept from an earlier
  // reading is found too. It runs even when no list was present.
  Verif_doublons();
  if (lecture && niveau >= 4)
    std::cout << " fin de la lecture des divers stockages 1 " << std::endl;
}

// Makes a single attempt, without a loop: one masse_addi list is read per call, and a record
// holding another keyword is left current with the table unchanged.
void DiversStockage::Lecture2(UtilLecture& entreePrinc, LesReferences& lesRef)
{
  Jusqu_au_mot_cle(entreePrinc);
  const int niveau = ParaGlob::NiveauImpression();
  bool lecture = false;
  // This test only governs the two progress messages; the reader below looks for the keyword
  // itself.
  if (Contient(entreePrinc.ligne_filtree, "masse_addi"))
  {
    if (niveau > 3)
      std::cout << " debut de la lecture des divers stockages 2 " << std::endl;
    lecture = true;
  }
  Lit_liste_verifiee(entreePrinc, lesRef, "masse_addi", " lecture des masses additionnelles ", tabMasseAddi,
                     Verif_masse_addi, lieux["masse_addi"], kNoeuds);
  if (lecture && niveau >= 4)
    std::cout << " fin de la lecture des divers stockages 2 " << std::endl;
}

void DiversStockage::LectureDonneesExternes(UtilLecture&, LesReferences&, int, const std::string&) {}

std::string DiversStockage::Lieu_lecture(const std::string& mot_cle, int i) const
{
  // A lookup with find is needed in a const method, and it adds no entry for a keyword that was
  // never read.
  const auto l = lieux.find(mot_cle);
  // i counts from 1 like the tables, while the vector counts from 0. With 3 places, i = 3 returns
  // element 2, and i = 0 or 4 returns an empty string that a caller can append to its message as
  // it is.
  if (l == lieux.end() || i < 1 || i > static_cast<int>(l->second.size()))
    return std::string();
  return l->second[i - 1];
}

// Each table is compared only with itself: the same block may stand once among the plain integrals
// and once among those over time. Equal blocks in the other tables are not looked for.
void DiversStockage::Verif_doublons() const
{
  Doublons(tabIntegVol, "\n erreur*** il y a deux integrales de volume qui sont strictement identiques ",
           "\n integrale: ");
  Doublons(tabIntegVol_et_temps,
           "\n erreur*** il y a deux integrales de volume et en temps qui sont strictement identiques ",
           "\n integrale: ");
  Doublons(tabStatistique, "\n erreur*** il y a deux statistiques qui sont strictement identiques ",
           "\n statistique: ");
  Doublons(tabStatistique_et_temps,
           "\n erreur*** il y a deux statistiques avec cumul en temps qui sont strictement identiques ",
           "\n statistiques: ");
}

// ------------------------------------------------------------------------ display

void DiversStockage::Affiche() const
{
  Affiche1();
  Affiche2();
}

void DiversStockage::Affiche1() const
{
  const char* const entete = "\n ******** DiversStockages 1er lecture ******** \n";
  // This one flag is passed to every call below, so the heading is printed once at most, and not
  // at all when the tables are all empty.
  bool e = false;
  Affiche_table(tabEpaiss, " reference(s) d epaisseur lue  \n", e, entete);
  Affiche_table(tabLargeurs, " reference(s) de largeur lue  \n", e, entete);
  Affiche_table(tabSect, " reference(s) de section lue  \n", e, entete);
  Affiche_table(tabVarSect, " reference(s) de variation de section lue  \n", e, entete);
  Affiche_table(tabMasseVolu, " reference(s) de masse volumique lue  \n", e, entete);
  Affiche_table(tabCoefDila, " reference(s) de coefficient de dilatation thermique lue  \n", e, entete);
  Affiche_table(tabGesHourglass, " reference(s) de blocage d'hourglass lue  \n", e, entete);
  Affiche_table(tabIntegVol, " reference(s) de grandeur a integrer sur le volume  \n", e, entete);
  Affiche_table(tabIntegVol_et_temps, " reference(s) de grandeur a integrer sur le volume et dans le temps \n", e,
                entete);
  Affiche_table(tabStabMembBiel, " reference(s) de stabilisation transversale  \n", e, entete);
  Affiche_table(tabRepAnisotrope, " reference(s) de def de repere d'anisotropie  \n", e, entete);
  Affiche_table(tabStatistique, " reference(s) d'une statistique d'une ref de noeuds pour une grandeur quelconque  \n",
                e, entete);
  Affiche_table(tabStatistique_et_temps,
                " reference(s) d'une statistique d'une ref de noeuds cumulee en temps pour une grandeur queconque \n",
                e, entete);
  std::cout << std::endl;
}

void DiversStockage::Affiche2() const
{
  bool e = false;
  Affiche_table(tabMasseAddi, " reference(s) de masse additionnelle lue  \n", e,
                "\n ******** DiversStockages 2ieme lecture ******** \n");
  std::cout << std::endl;
}

// ------------------------------------------------------------------------ restart record

void DiversStockage::Ecriture_base_info(std::ostream& sort, int cas) const
{
  // The header is written for every cas, because Lecture_base_info reads a word before it looks at
  // cas.
  sort << "\n ****divers_stockages \n";
  if (cas != 1)
    return;
  // Setting the precision returns the former one, which is put back at the end so that what others
  // write to this stream keeps its format.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  // The order of these calls is the format: the reading goes by position, not by label. A table
  // added or moved here must be added or moved at the same rank in Lecture_base_info.
  Ecrit_table(sort, "epaisseurs ", tabEpaiss);
  Ecrit_table(sort, "\n largeurs ", tabLargeurs);
  Ecrit_table(sort, "\n sections ", tabSect);
  Ecrit_table(sort, "\n variation de section ", tabVarSect);
  Ecrit_table(sort, "\n masse_volumique ", tabMasseVolu);
  Ecrit_table(sort, "\n dilatation_thermique ", tabCoefDila);
  Ecrit_table(sort, "\n hourglass_gestion_ ", tabGesHourglass);
  Ecrit_table(sort, "\n integrale_sur_volume_ ", tabIntegVol);
  Ecrit_table(sort, "\n integrale_sur_vol_et_temps_ ", tabIntegVol_et_temps);
  Ecrit_table(sort, "\n stabilisation_transvers_membrane_biel_ ", tabStabMembBiel);
  // This label differs from the command file keyword masse_addi; that has no effect, since labels
  // are skipped on reading and only their number of words counts.
  Ecrit_table(sort, "\n masses_additionnelles ", tabMasseAddi);
  Ecrit_table(sort, "\n repere_anisotropie_ ", tabRepAnisotrope);
  Ecrit_table(sort, "\n statistique_sur_RefNoeuds_ ", tabStatistique);
  Ecrit_table(sort, "\n statistique_sur_RefNoeuds_et_temps_ ", tabStatistique_et_temps);
  sort.precision(precision);
}

void DiversStockage::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  // This first word announces extra lines before the header. The first ignore only finishes the
  // line of the word just read, so two more whole lines are dropped before the header word is
  // taken.
  if (mot == "buf0_DiversStockage")
  {
    for (int i = 0; i < 3; ++i)
      ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent >> mot;
  }
  // For another cas the record stops after its header, so the stream is left just behind it.
  if (cas != 1)
    return;
  lieux.clear();  // the tables are replaced by blocks read from no command file
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << "== lecture de divers stockages \n";
  Lit_table(ent, 1, tabEpaiss);
  Lit_table(ent, 1, tabLargeurs);
  Lit_table(ent, 1, tabSect);
  // The label "variation de section" has three words, the only one here that is not a single word.
  Lit_table(ent, 3, tabVarSect);
  Lit_table(ent, 1, tabMasseVolu);
  Lit_table(ent, 1, tabCoefDila);
  Lit_table(ent, 1, tabGesHourglass);
  Lit_table(ent, 1, tabIntegVol);
  Lit_table(ent, 1, tabIntegVol_et_temps);
  Lit_table(ent, 1, tabStabMembBiel);
  Lit_table(ent, 1, tabMasseAddi);
  Lit_table(ent, 1, tabRepAnisotrope);
  Lit_table(ent, 1, tabStatistique);
  Lit_table(ent, 1, tabStatistique_et_temps);
}
