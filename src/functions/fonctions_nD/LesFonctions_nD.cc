/*
 * Keeps the named multi-variable functions in a registry, connects them to the functions and 1D
 * curves they depend on, and saves and restores them. The generic registry stores and reads the
 * functions, while Politique supplies its messages and the operations proper to functions.
 * Dependencies are names until linking turns them into pointers: an ordinary reading checks for
 * loops and repeats linking passes until every function is complete, whereas a restart makes one
 * pass. Curves come from a LesCourbes1D that must be attached before a function naming a curve is
 * linked.
 */
#include "functions/fonctions_nD/LesFonctions_nD.h"

#include <iostream>
#include <list>

#include "enums/EnumFonction_nD.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"

namespace {

// Marks of members already linked or owned: never names to look up.
bool EstUnMarqueur(const std::string& nom) { return nom == "e_externe_e" || nom == "i_interne_i"; }

}  // namespace

// Made up of static members and a type alias: the registry takes it as a template parameter, and
// no object of it is needed. A change of signature here must follow what the registry calls.
struct LesFonctions_nD::Politique
{
  using Genre = EnumFonction_nD;
  static const TextesRegistre& Textes()
  {
    // Filled by the lambda at the first call, then shared by later ones. The braces give each
    // field not assigned below a defined initial value.
    static const TextesRegistre textes = [] {
      TextesRegistre t{};
      t.absent = " \n pb la fonction nD de nom ";
      t.absent_fin = " n'existe pas !! ";
      t.doublon = " \n Erreur de lecture de fonctions  nD, deux fonctions ont le meme nom \n";
      t.doublon_lecture = "LesFonctions_nD::LectureLesFonctions_nD(UtilLecture & entreePrinc)";
      t.doublon_reprise = "LesFonctions_nD::Lecture_base_info(...";
      t.cycle = "\n *** erreur en lecture des fonctions nD, les fonctions suivantes dependent les unes des "
          "autres en boucle : ";
      t.cycle_fin = "\n LesFonctions_nD::Lecture(...";
      t.tampon = "buf0_LesFonctions_nD";
      t.etiquette = "****les_fonctions_nD_:_nombre= ";
      t.nombre_faux = "\n erreur en lecture du nombre de fonctions: ";
      t.nombre_faux_fin = "\n LesFonctions_nD::Lecture_base_info(...";
      t.annonce_reprise = " == lecture des fonctions \n";
      t.reference_absente1 = "\n erreur 1 en lecture de la fonction  de nom ";
      t.reference_absente2 = "\n erreur 2 en lecture de la fonction  de nom ";
      t.reference_absente_fin = " elle n'existe pas dans la liste des fonctions avec reference"
          "\n LesFonctions_nD::Lecture_pour_base_info(...";
      t.section = "les_fonctions_nD";
      t.debut_section = " debut de la lecture de fonctions ";
      t.fin_section = " fin de la lecture de fonctions ";
      t.lecture_objet = " lecture de la fonction ";
      t.lecture_objet_fin = "\n";
      t.fin_objet = " fin de la lecture de la fonction ";
      t.fin_objet_fin = "\n";
      t.tampon_doublon = "lecture des  fonctions nD";
      t.erreur_section = "\n ** erreur en lecture d'une fonction nD ";
      t.laisser_ErrSortie = false;  // any failure, an error exit included, ends the reading
      t.question = "\n voulez-vous utiliser des fonctions nD ? (rep o ou n (defaut)) ";
      t.choix = "\n Donner le type de fonction que vous souhaitez utiliser: ?  "
          "\n (NB: l'utilitaire va definir un exemple de fonction qu'il faudra ensuite adapter !)   ";
      t.inclusion = "inclusion d'un fichier de def de fonction ";
      t.deja_choisi_fin = "\n";
      t.exemple = "exemple_fonction";
      t.entete = "\n#----------------------------------------\n# definition facultative de fonction  nD|"
          "\n#----------------------------------------\n \n            les_fonctions_nD #------------";
      t.pied = "\n#------------- fin def des fonctions  nD ------------------------";
      t.nom_fichier_non_vide = true;
      return t;
    }();
    return textes;
  }
  static bool GenreConnu(const std::string& mot) { return Type_EnumFonction_nD_existe(mot); }
  static Genre GenreLu(const std::string& mot) { return Id_Nom_Fonction_nD(mot); }
  static Fonction_nD* Nouveau(const std::string& nom, Genre g) { return Fonction_nD::New_Fonction_nD(nom, g); }
  static const std::string& Nom(const Fonction_nD& f) { return f.NomFonction(); }
  static Genre GenreDe(const Fonction_nD& f) { return f.Type_Fonction(); }
  // Reads the body of one function in three steps: the header record is closed, the kind reads its
  // own data, then the end keyword is checked. The middle step depends on the first having dealt
  // with the name and kind.
  static void LectureDonnees(Fonction_nD& f, const std::string& nom, UtilLecture& entreePrinc)
  {
    // the record of the name and the kind holds nothing else
    Fonction_nD::Fin_entete(entreePrinc, nom, f.Type_Fonction());
    f.LectDonnParticulieres_Fonction_nD(nom, &entreePrinc);
    // in this section the end keyword of a function stands alone (defined inside a law,
    // the law's options may follow it)
    const char* fin = nullptr;
    // Each text must be identical to the end keyword of the kind. A kind without a case leaves fin
    // null and skips the check that follows.
    switch (f.Type_Fonction())
    {
      case FONCTION_EXPRESSION_LITTERALE_nD: fin = "fin_parametres_fonction_expression_litterale_"; break;
      case FONCTION_COURBE1D: fin = "fin_fonction_courbe1D_"; break;
      case FONC_SCAL_COMBINEES_ND: fin = "fin_parametres_fonction_combinee_"; break;
      case FONCTION_EXTERNE_ND: fin = "fin_parametres_fonction_externe_"; break;
      default: break;
    }
    if (fin != nullptr)
    {
      entreePrinc.FlotDebutDonnee();
      std::string mot;
      *entreePrinc.flot_donnee >> mot;
      // The keyword check applies when the first word is the expected one; a record opening with
      // another word is not examined here.
      if (mot == fin)
        entreePrinc.Fin_enregistrement(fin);
    }
  }
  static void Ecriture(Fonction_nD& f, std::ostream& sort, int cas) { f.Ecriture_base_info(sort, cas); }
  static void Lecture(Fonction_nD& f, std::istream& ent, int cas) { f.Lecture_base_info(ent, cas); }
  // Gives the names of the functions f refers to, without the marks, which do not correspond to
  // registry entries. Curve names are not reported here; Lien_fonction collects them separately.
  static void Dependances(const Fonction_nD& f, std::list<std::string>& noms)
  {
    if (f.DependAutreFoncCourbes())
      f.ListDependanceFonctions(noms);
    noms.remove_if(EstUnMarqueur);
  }
  static std::list<Genre> Disponibles() { return Fonction_nD::Liste_Fonction_disponible(); }
  static std::string NomGenre(Genre g) { return Nom_Fonction_nD(g); }
  static void InfoCommande(Fonction_nD& f, UtilLecture& entreePrinc) { f.Info_commande_Fonctions_nD(entreePrinc); }
};

LesFonctions_nD::LesFonctions_nD(const LesCourbes1D* lesCourbes1D) : liste_de_fonctions(), pt_lesCourbes1D(lesCourbes1D)
{
}

LesFonctions_nD::~LesFonctions_nD() = default;

void LesFonctions_nD::Attribut_pointeur_lesCourbes1D(const LesCourbes1D* lesCourbes1D)
{
  // The pointer can be set once. Passing the same address again is accepted, while a different
  // one, null included, fails the test below.
  if (pt_lesCourbes1D == nullptr)
    pt_lesCourbes1D = lesCourbes1D;
  KV_VERIF(pt_lesCourbes1D == lesCourbes1D, "\n *** erreur d'affectation du pointeur interne sur les courbes 1D "
                                                << " le pointeur est deja affecte ... "
                                                << "\n LesFonctions_nD::Attribut_pointeur_lesCourbes1D( " << std::endl);
}

// ------------------------------------------------------------------ reading

void LesFonctions_nD::Lecture(UtilLecture& entreePrinc)
{
  // The whole section is read before any linking, so a function may name another one defined
  // further down.
  liste_de_fonctions.Lecture(entreePrinc);
  Liaisons();
}

bool LesFonctions_nD::Existe(const std::string& nom) const { return liste_de_fonctions.Existe(nom); }

Fonction_nD* LesFonctions_nD::Trouve(const std::string& nom) const { return liste_de_fonctions.Trouve(nom); }


void LesFonctions_nD::Verif_nom_ou_type(const std::string& mot, UtilLecture& entreePrinc, const std::string& tampon) const
{
  // Either meaning is enough: the word may be a function already in the registry, or a kind from
  // which a new one can be built. Returning quietly means the word is accepted.
  if (Existe(mot) || Type_EnumFonction_nD_existe(mot))
    return;
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture : \"" << mot << "\" n'est ni le nom d'une fonction de les_fonctions_nD ni un"
              << " type de fonction nD ";
  else
    std::cout << "\n error in reading: \"" << mot << "\" is neither the name of a function of les_fonctions_nD nor a"
              << " function kind ";
  // The input context is shown before the throw, which hands the decision on how to go on to the
  // caller.
  entreePrinc.MessageBuffer(tampon);
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
// ------------------------------------------------------------------ linking

void LesFonctions_nD::Lien_fonction(Fonction_nD* f) const
{
  // Null pointers and functions without dependencies are left alone, so a linking pass can call
  // this on each entry without sorting them first.
  if (f == nullptr || !f->DependAutreFoncCourbes())
    return;
  std::list<std::string> noms_f, noms_c;
  f->ListDependanceFonctions(noms_f);
  f->ListDependanceCourbes(noms_c);
  std::list<Fonction_nD*> pt_f;
  std::list<Courbe1D*> pt_c;
  // Marked members keep their existing link, so the list may be shorter than the names: from
  // (e_externe_e, g) it holds g alone. The order of the remaining names is preserved.
  for (const std::string& n : noms_f)
    if (!EstUnMarqueur(n))
      pt_f.push_back(Trouve(n));
  for (const std::string& n : noms_c)
  {
    if (EstUnMarqueur(n))
      continue;
    // The set of curves is required just when a curve is really named; a function built on other
    // functions alone can be linked without it.
    KV_VERIF(pt_lesCourbes1D != nullptr, " \n pb la courbe1D de nom " << n << " n'existe pas !! " << std::endl);
    pt_c.push_back(pt_lesCourbes1D->Trouve(n));
  }
  f->Lien_entre_fonc_courbe(pt_f, pt_c);
}

// Goes through the entries in the registry's own order, whatever depends on what. The functions
// stay owned by the registry; linking receives plain pointers.
void LesFonctions_nD::Passe_de_liaison()
{
  for (auto& f : liste_de_fonctions)
    Lien_fonction(f.second.get());
}

void LesFonctions_nD::Liaisons()
{
  // Must come first: functions that depend on each other in a loop have no order in which they
  // could be completed, and the passes below would be spent for nothing.
  liste_de_fonctions.VerifCycles();
  // Allows 99 passes. If a needs b and b needs c, and they are visited in that order, a is linked
  // while b is still incomplete, so another pass is needed to bring the change up to a.
  for (int passe = 1; passe < 100; ++passe)
  {
    Passe_de_liaison();
    bool complet = true;
    for (auto& f : liste_de_fonctions)
      if (!f.second->Complet_Fonction(true))
      {
        // One incomplete function is enough to require another pass, so the rest need not be
        // examined.
        complet = false;
        break;
      }
    if (complet)
    {
      // one more pass: a function linked to a member whose own members were linked
      // later in the same pass takes the member's final arguments
      Passe_de_liaison();
      return;
    }
  }
  // Reached when 99 passes have still left a function incomplete.
  KV_ARRET("\n *** erreur en lectue des fonctions nD "
           << " on n'a pas reussi a associer les courbes dependantes les unes des autres"
           << "\n LesFonctions_nD::Lecture(..." << std::endl);
}

// Refreshes the global variables of each function before testing it. In contrast to the test in
// Liaisons, it goes on after a failure, so one call prints every incomplete function.
bool LesFonctions_nD::Complet()
{
  bool ok = true;
  for (auto& f : liste_de_fonctions)
  {
    f.second->Mise_a_jour_variables_globales();
    if (!f.second->Complet_Fonction(true))
    {
      std::cout << "\n erreur!!! la fonction n'est pas complete";
      f.second->Affiche(0);
      ok = false;
    }
  }
  return ok;
}

void LesFonctions_nD::Affiche() const
{
  std::cout << " \n ------- affichage des listes de fonctions ------- \n " << "\n nombre= "
            << liste_de_fonctions.Nombre();
  for (const auto& f : liste_de_fonctions)
  {
    std::cout << "\n" << f.first << " " << f.second->Type_Fonction();
    f.second->Affiche(0);
  }
  std::cout << std::endl;
}

// ------------------------------------------------------------------ restart records

void LesFonctions_nD::Ecriture_base_info(std::ostream& sort, int cas)
{
  // The precision has to be set before the values are written, and it stays in force on the stream
  // after the return.
  sort.precision(ParaGlob::NbdigdoCA());
  liste_de_fonctions.Ecriture_base_info(sort, cas);
}

void LesFonctions_nD::Lecture_base_info(std::istream& ent, int cas)
{
  // A false return ends the work here: no loop check and no linking take place.
  if (!liste_de_fonctions.Lecture_base_info(ent, cas))
    return;
  liste_de_fonctions.VerifCycles();
  // A single pass, without the completeness test of Liaisons; Complet can be called for that.
  Passe_de_liaison();
}

void LesFonctions_nD::Ecriture_pour_base_info(std::ostream& sort, int cas, Fonction_nD* f)
{
  KV_VERIF(f != nullptr, "\n *** erreur, aucune fonction a ecrire "
                             << "\n LesFonctions_nD::Ecriture_pour_base_info(..." << std::endl);
  sort.precision(ParaGlob::NbdigdoCA());
  Registre<Fonction_nD, Politique>::Ecriture_reference(sort, cas, f);
}

Fonction_nD* LesFonctions_nD::Lecture_pour_base_info(std::istream& ent, int cas, Fonction_nD* f)
{
  // The registry does not know the curves, so linking is passed in as a callback. It captures this
  // and calls Lien_fonction, which gives a function read here the same treatment as the members of
  // the registry.
  return liste_de_fonctions.Lecture_reference(ent, cas, f, [this](Fonction_nD* g) { Lien_fonction(g); });
}

// ------------------------------------------------------------------ command template and schema

void LesFonctions_nD::Info_commande_lesFonctions_nD(UtilLecture& entreePrinc)
{
  liste_de_fonctions.Info_commande(entreePrinc);
}

void LesFonctions_nD::SchemaXML_lesFonctions_nD(std::ostream& sort, Enum_IO_XML enu)
{
  // The filter accepts every value offered. This step is reserved for the global types and comes
  // before the loop, which runs over the registry for any value of enu.
  if (enu == XML_TYPE_GLOBAUX)
    liste_de_fonctions.Exemples([](int) { return true; });
  for (auto& f : liste_de_fonctions)
    f.second->SchemaXML_Fonctions_nD(sort, enu);
}
