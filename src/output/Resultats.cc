/*
 * Reads the results section of the command file into a few settings, saves and restores them in
 * the .BI file, and writes the result files once the calculation is over. SortieInfo drives the
 * writing: listings of the points, nodes, reactions and contacts come first, then the column
 * tables made for each mesh. The requests kept in liste_region by the reading decide which
 * elements PointsDintegration writes. Etat_du_calcul has to be called before SortieInfo, because
 * the state it stores selects the files and gives the header of the listings. An element that
 * fails is only counted on the way, and the run is stopped after the other files are written.
 */
#include "output/Resultats.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

#include "blocks/LectBloc.h"
#include "blocks/LectBlocmot.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "containers/Contient.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "geometry/CoordonneeLecture.h"
#include "frame/FichierSortie.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "frame/Verif_ecriture.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/ContraintesEquivalentes.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3HB.h"

namespace {

// The five words that may begin a record of the full form.
Tableau<std::string> Mots_de_section()
{
  // Lecture_region hands these words to the block reader as end words, and Lecture tests the same
  // words one by one. A word added here needs its own branch in Lecture, where an unknown name
  // ends in an error.
  Tableau<std::string> t(5);
  t(1) = "COPIE";
  t(2) = "POINTS_INTEGRATION";
  t(3) = "REACTIONS";
  t(4) = "DEGRE_DE_LIBERTE";
  t(5) = "DEFORMEE";
  return t;
}

// Reads the echo flag after COPIE, the last word of its record; a word other than the
// number 0 or 1 stops the reading.
bool Lecture_copie(const UtilLecture& lec)
{
  // The second extraction looks for a word too many: reste stays empty when the record ends after
  // the flag. "COPIE 1" returns true, "COPIE 0" false, while "COPIE 1 x" leaves "x" in reste and
  // is refused. A missing flag leaves mot empty, which the message shows as "rien".
  std::istream& flot = *lec.flot_donnee;
  std::string mot, reste;
  double c = -1.;
  flot >> mot;
  const bool nombre = CoordonneeLecture::Reel(mot, c);
  flot >> reste;
  KV_VERIF(nombre && (c == 0. || c == 1.) && reste.empty(),
           "\n erreur en lecture de la section resultats : apres le mot cle COPIE on attendait 0 ou 1, on a lu : "
               << (mot.empty() ? std::string("rien") : mot + (reste.empty() ? "" : " " + reste)) << ", fichier "
               << lec.Nom_fichier_courant() << " ligne " << lec.Numero_ligne_courante() << std::endl);
  return c == 1.;
}

// Opens a listing file with truncation; stops the run when it cannot be opened.
void Ouvre(std::ofstream& sort, const std::string& nom, const char* ecrivain)
{
  // The truncation drops what an earlier run left under the same name, even if nothing is written
  // afterwards.
  sort.open(nom.c_str(), std::ios::out | std::ios::trunc);
  KV_VERIF(sort.is_open(),
           "\n erreur en ouverture du fichier " << nom << ", Resultats::" << ecrivain << "(etc..." << std::endl);
}

const char* const ligne_diese = "#=====================================================\n";

}  // namespace

const Tableau<std::string>& Resultats::Grandeurs_possibles()
{
  // The table is built once, at the first call, and the reference returned stays valid until the
  // program ends. Indices start at 1, so the size given to the constructor has to follow the
  // number of words when one is added.
  static const Tableau<std::string> t = [] {
    Tableau<std::string> g(9);
    g(1) = "Green-Lagrange";
    g(2) = "Almansi";
    g(3) = "Cauchy_global";
    g(4) = "Def_mixte_local";
    g(5) = "Sigma_mixte_local";
    g(6) = "Sigma_principale";
    g(7) = "Def_principale";
    g(8) = "Resultat_loi";
    g(9) = "logarithmique";
    return g;
  }();
  return t;
}

// These values hold when the command file says nothing: echo on, final output made, and no region,
// which PointsDintegration takes as a request for every element of every mesh.
Resultats::Resultats(UtilLecture* ent)
    : utilLecture(ent), liste_region(), copie(true), pas_de_sortie_finale(false), valVecPropres()
{
}

Resultats::~Resultats() = default;

// Three forms are told apart on the first record that holds a keyword: no "resultats", which keeps
// the current settings; "pas_de_sortie_finale_", followed by an optional COPIE record; and the
// full form, a run of records that lasts until the next keyword. REACTIONS, DEGRE_DE_LIBERTE and
// DEFORMEE are accepted in the full form but set nothing.
void Resultats::Lecture(LesReferences* lesRef)
{
  UtilLecture& lec = *utilLecture;
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " debut de la lecture de la sortie automatique de resultats " << std::endl;
  MotCle motCle(tab_Zero_string());
  std::string nom_lu;
  // Reset at each reading, so that an end of file met by an earlier call is not reported again.
  fin_de_fichier_lue = false;
  try
  {
    while (motCle.SimotCle(lec.ligne_filtree) == 0)
      lec.NouvelleDonnee();
    // When the keyword belongs to another section the record is not consumed, so it is still the
    // current one for whoever reads next.
    if (!Contient(lec.ligne_filtree, "resultats"))
    {
      std::cout << "\n lecture des parametres de gestion des resultats : pas d'informations particulières"
                << "\n **** d'où : utilisation de TOUS les parametres par defaut !! " << std::endl;
    }
    else if (Contient(lec.ligne_filtree, "pas_de_sortie_finale_"))
    {
      pas_de_sortie_finale = true;
      lec.NouvelleDonnee();
      // Contient finds the word anywhere in the record, so the first word is then extracted to
      // confirm that the record really begins with COPIE. If it does not, one word has already
      // been taken from the stream, hence the call to FlotDebutDonnee.
      if (Contient(lec.ligne_filtree, "COPIE"))
      {
        std::string mot;
        *lec.flot_donnee >> mot;
        if (mot == "COPIE")
        {
          copie = Lecture_copie(lec);
          lec.NouvelleDonnee();
        }
        else
          lec.FlotDebutDonnee();
      }
      else
        copie = false;
    }
    else
    {
      lec.NouvelleDonnee();
      // Each accepted branch has to move on to another record, or the loop would examine the same
      // one for ever. For POINTS_INTEGRATION the advance is made by the block reader inside
      // Lecture_region, so no NouvelleDonnee follows it here.
      while (motCle.SimotCle(lec.ligne_filtree) == 0)
      {
        // An extraction from an exhausted stream leaves the string as it was. Without the
        // clearing, the word of the previous record would be taken a second time instead of
        // reaching the error branch.
        nom_lu.clear();
        *lec.flot_donnee >> nom_lu;
        if (nom_lu == "COPIE")
        {
          copie = Lecture_copie(lec);
          lec.NouvelleDonnee();
        }
        else if (nom_lu == "POINTS_INTEGRATION")
          Lecture_region(*lesRef);
        else if (nom_lu == "REACTIONS" || nom_lu == "DEGRE_DE_LIBERTE" || nom_lu == "DEFORMEE")
          lec.NouvelleDonnee();
        else
        {
          std::cout << "\n ** erreur en lecture des parametre de gestion des resultats"
                    << " , nom lu : " << nom_lu;
          lec.MessageBuffer("** lecture des parametres de gestion des resultats **");
          Affiche();
          // This exception is caught by the first handler below, which adds the message about the
          // section and throws the code -1 again.
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      }
    }
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    // Code 1 is the only one that ends the reading normally, and fin_de_fichier_lue then keeps the
    // trace of it. Every other code leaves as -1, so the caller has a single error value to deal
    // with.
    if (e.code == 1)
    {
      // end of the command file inside the section: what was read stays, as if the file
      // had ended with its closing keyword
      std::cout << "\n --- fin de fichier atteind sans mot cle ??? --- " << std::endl;
      fin_de_fichier_lue = true;
      return;
    }
    std::cout << "\n ===============================================\n"
              << "\n **** erreur en lecture de la section resultats "
              << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n **** erreur en lecture de la section resultats " << std::endl;
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << " fin de la lecture de la sortie automatique de resultats " << std::endl;
}

// Reads one request: the first name of the block is the reference, the following ones are the
// quantities wanted. The request joins the list only after its checks, and a reference asked for
// twice stays twice, so its elements are written twice.
void Resultats::Lecture_region(LesReferences& lesRef)
{
  Tableau<std::string> grandeurs(Grandeurs_possibles());
  Tableau<std::string> mots_fin(Mots_de_section());
  LectBlocmot lecteur;
  // Taken before the block is read, because the reading moves the current line forward: the
  // messages below then point to where the request starts.
  const std::string lieu = Lieu_de_lecture(utilLecture->Nom_fichier_courant(), utilLecture->Numero_ligne_courante());
  BlocDdlLim<BlocGen> region =
      lecteur.Lecture(*utilLecture, lesRef, " *** lecture des conditions de sortie des variables duales au points d'integration",
                      grandeurs, mots_fin);
  // without a reference name the reading would make no progress
  KV_VERIF(region.DimNom() != 0,
           "\n erreur en lecture de la section resultats : POINTS_INTEGRATION sans nom de reference d'elements "
               << lieu << std::endl);
  // the points are those of elements: another kind would stop the run only once computed
  const Reference& ref = lesRef.Trouve(region.Nom(1), region.NomMaillage());
  // Requests restored by Lect_result_base_info do not pass through this test, and
  // PointsDintegration tests the kind again before its cast.
  if (ref.Indic() != 2)
  {
    std::cout << "\n erreur en lecture de la section resultats : la reference " << ref.Nom()
              << " de POINTS_INTEGRATION n'est pas une reference d'elements (nom commencant par E), alors que les"
                 " points d'integration sont ceux des elements"
              << lieu << std::endl;
    utilLecture->MessageBuffer("** lecture des parametres de gestion des resultats **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  liste_region.push_back(region);
}

void Resultats::Affiche() const
{
  std::cout << "\n  parametres de gestion des resultats \n"
            << "recopie de la lecture ?          = " << (copie ? 1 : 0) << std::endl;
}

// The layout is tied to Lect_result_base_info, which reads it word by word: a label such as
// "liste_region:_nb=" has to stay free of spaces, since it is skipped as one word. Only cas 1
// holds the requests and the echo flag; the other cases hold the final output flag alone, and the
// same cas must be given when reading back.
void Resultats::Ecri_result_base_info(std::ostream& sort, int cas) const
{
  sort << "\n ****Resultats " << (pas_de_sortie_finale ? 1 : 0) << "  \n";
  if (cas == 1)
  {
    sort << "liste_region:_nb= " << liste_region.size() << "\n";
    for (const auto& r : liste_region)
      sort << r;
    sort << "\n";
    sort << "copie: " << (copie ? 1 : 0) << " ";
  }
  sort << "\n\n" << std::endl;
}

void Resultats::Lect_result_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  // The first ignore finishes the current line and the next two drop two whole lines. The word
  // read after them has to be the opening mark of the block.
  if (mot == "buf0_Resultats")
  {
    ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent >> mot;
  }
  KV_VERIF(mot == "****Resultats",
           "\n *** erreur en lecture du .BI, on attendait ****Resultats " << " et on a lue " << mot << std::endl);
  int drapeau = 0;
  ent >> drapeau;
  pas_de_sortie_finale = (drapeau == 1);
  if (cas == 1)
  {
    std::size_t nb = 0;
    ent >> mot >> nb;
    // the saved requests replace those held, so that reading a record twice does not
    // repeat them
    std::list<BlocDdlLim<BlocGen> > lues;
    // The test on the stream ends the loop at the first failed extraction, so a truncated file
    // with a large count does not fill the list with empty requests up to that count.
    for (std::size_t i = 0; i < nb && ent; ++i)
    {
      BlocDdlLim<BlocGen> r{BlocGen(0, 0)};
      ent >> r;
      lues.push_back(r);
    }
    int c = 0;
    ent >> mot >> c;
    KV_VERIF(ent && mot == "copie:", "\n *** erreur en lecture du .BI, bloc ****Resultats incomplet " << std::endl);
    // Done after the check, so that an incomplete block does not replace the requests and the echo
    // flag already held.
    liste_region.swap(lues);
    copie = (c == 1);
  }
  else
    KV_VERIF(ent, "\n *** erreur en lecture du .BI, bloc ****Resultats incomplet " << std::endl);
}

// The suffix is appended without a separator: with the root "calc", the suffix "2_cab.isoe" gives
// "calc2_cab.isoe".
std::string Resultats::NomFichier(const std::string& suffixe) const
{
  return std::string(utilLecture->RacineNom()) + suffixe;
}

// The time, the increment and the final time serve only when non_abouti is true. With false,
// Entete_etat writes nothing and SortieInfo writes the tables as well.
void Resultats::Etat_du_calcul(bool non_abouti, double temps, int increment, double tempsfin)
{
  tempsfin_etat = tempsfin;
  calcul_non_abouti = non_abouti;
  temps_etat = temps;
  increment_etat = increment;
}

void Resultats::Entete_etat(std::ostream& sort) const
{
  if (!calcul_non_abouti)
    return;
  // The precision is put back afterwards, so the figures of the listing that follows keep the one
  // set for the file.
  const std::streamsize prec = sort.precision(ParaGlob::NbdigdoCA());
  sort << "# calcul non abouti : etat au temps " << temps_etat << " (increment " << increment_etat
       << "), TEMPSFIN " << tempsfin_etat << "\n";
  sort.precision(prec);
}

// Removes the tables an earlier run may have left, which would otherwise sit beside listings of
// another state. The result of std::remove is ignored because a missing file is an ordinary case.
// The suffixes have to match those of the five table writers.
void Resultats::Retire_tableaux(const LesMaillages& lesMail) const
{
  for (int i = 1; i <= lesMail.NbMaillage(); ++i)
    for (const char* suffixe : {"_dpl.points", "_cab.isoe", "_cab.ison", "_err.ison", "_err.isoe"})
      std::remove(NomFichier(std::to_string(i) + suffixe).c_str());
}

// PointsDintegration may raise elements_en_echec, so both ends of the full path go through
// Fin_si_elements_en_echec. That call has to stay last, as it stops the run when an element failed
// and nothing placed after it would then be written.
void Resultats::SortieInfo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                           LesContacts* lesContacts)
{
  // the information calculation that built the boundaries writes them, and nothing else
  if (paraGlob->TypeCalcul_principal(informations, false) && paraGlob->SousTypeCalcul(frontieres))
  {
    SortieFrontieres(lesMail);
    return;
  }
  if (pas_de_sortie_finale)
    return;
  PointsDintegration(lesMail, lesRef);
  if (calcul_non_abouti)
  {
    Retire_tableaux(*lesMail);
    std::cout << "\n calcul non abouti : les tableaux de resultats en colonnes (_dpl.points, _cab.isoe ...) "
              << "ne sont pas ecrits, les fichiers .res, .ddl, .reac donnent l'etat au temps " << temps_etat
              << std::endl;
  }
  else
    SortieElemenContrainte(lesMail, paraGlob);
  SortieNoeuds(lesMail, lesRef);
  SortieReactions(lesMail, lesRef, lesCondLim);
  if (lesContacts != nullptr)
    SortieContacts(lesContacts);
  if (paraGlob->TypeCalcul_principal(flambement_lineaire_en_implicite_non_dynamique, false))
    SortieFlamb();
  // The state of an unfinished calculation goes no further than the listings: the deformed mesh
  // and the node and error tables belong to the files removed above.
  if (calcul_non_abouti)
  {
    Fin_si_elements_en_echec();
    return;
  }
  SortieDeformee(lesMail, lesRef, paraGlob);
  bool remonte = false, erreur = false;
  // The two lists are walked together, one flag for each subtype. The flag advances in the loop
  // header, hence also for inactive subtypes; moving it inside the test would shift all the
  // following flags. One active subtype is enough, and several still give a single set of tables.
  auto flag = paraGlob->Avec_soustypeDeCalcul().begin();
  for (auto st = paraGlob->LesSousTypesDeCalcul().begin(); st != paraGlob->LesSousTypesDeCalcul().end(); ++st, ++flag)
    if (*flag)
    {
      remonte = remonte || Remonte_in(*st);
      erreur = erreur || Erreur_in(*st);
    }
  if (remonte)
    SortieNoeudContaintes(lesMail, lesRef, paraGlob);
  if (erreur)
  {
    SortieNoeudErreur(lesMail, lesRef, paraGlob);
    SortieElemErreur(lesMail, lesRef, paraGlob);
  }
  Fin_si_elements_en_echec();
}

void Resultats::Fin_si_elements_en_echec()
{
  if (elements_en_echec == 0)
    return;
  std::cout << "\n *** resultats incomplets : les grandeurs aux points d'integration de " << elements_en_echec
            << " element(s) n'ont pas pu etre calculees (voir le fichier .res), les autres resultats sont ecrits"
            << std::endl;
  // Reset before the stop, so that the count cannot be carried into a later output from the same
  // object.
  elements_en_echec = 0;
  Sortie(1);
}

namespace {

void Banniere(std::ostream& sort, int num_elem, int num_mail)
{
  // Used both for a normal block and for the line that replaces a failed one, so every element is
  // found in the listing under the same heading.
  const std::string diese(48, '&');
  sort << "\n" << diese << "\n   element " << num_elem << " du maillage " << num_mail << "\n" << diese;
}

}  // namespace

void Resultats::PointsDintegration(LesMaillages* lesMail, LesReferences* lesRef)
{
  FichierSortie sort;
  const std::string nom = NomFichier(".res");
  Ouvre(sort, nom, "PointsDintegration");
  Entete_etat(sort);
  if (liste_region.empty())
  {
    // An empty table means that no quantity was chosen by name. A request made of a reference name
    // alone leads to the same call.
    Tableau<std::string> defaut;
    for (int i = 1; i <= lesMail->NbMaillage(); ++i)
      for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
        SortieElement(sort, lesMail, i, j, defaut);
  }
  else
  {
    for (const auto& region : liste_region)
    {
      const Reference& ref = lesRef->Trouve(region.Nom(1), region.NomMaillage());
      KV_VERIF(ref.Indic() == 2, "\n sortie de resultats aux points d'integration "
                                     << "autre que sur des elements pas d'action implentee a ce sujet !!"
                                     << "\nResultats::PointsDintegration(etc... " << std::endl);
      // The cast is valid only because the kind of the reference has just been checked.
      const ReferenceNE& refNE = static_cast<const ReferenceNE&>(ref);
      // The first name is the reference and is left out: with DimNom() equal to 3, Nom(2) and
      // Nom(3) become grandeurs(1) and grandeurs(2). DimNom() must be at least 1.
      Tableau<std::string> grandeurs(region.DimNom() - 1);
      for (int k = 2; k <= region.DimNom(); ++k)
        grandeurs(k - 1) = region.Nom(k);
      const int num_mail = refNE.Nbmaille();
      for (int k = 1; k <= refNE.Taille(); ++k)
        SortieElement(sort, lesMail, num_mail, refNE.Numero(k), grandeurs);
    }
  }
  // std::endl flushes the stream, so a write that failed already shows in its state when
  // Fermeture_verifiee receives it. The other writers end in the same way.
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Resultats::SortieElement(std::ostream& sort, LesMaillages* lesMail, int num_mail, int num_elem,
                              Tableau<std::string>& grandeurs)
{
  // the element's block is made aside, so that an element whose quantities cannot be
  // computed leaves a line that says so instead of a block cut short; the stream starts as
  // a new one would, with the settings of sort
  if (!bloc_element)
    bloc_element = std::make_unique<std::stringstream>();
  std::stringstream& bloc = *bloc_element;
  // The stream is kept from one element to the next, so both calls are needed: str empties the
  // text but leaves the error flags, and clear resets the flags but leaves the text.
  bloc.str(std::string());
  bloc.clear();
  bloc.imbue(sort.getloc());
  bloc.precision(sort.precision());
  bloc.flags(sort.flags());
  bloc.fill(' ');
  bloc.width(0);
  const EtatSortie etat;
  bool echec = false;
  try
  {
    Banniere(bloc, num_elem, num_mail);
    lesMail->Element_LesMaille(num_mail, num_elem).AfficheVarDual(bloc, grandeurs);
  }
  catch (...)
  {
    RelanceSiSortie(false);
    etat.Restaure();
    echec = true;
  }
  if (!echec)
  {
    // the banner is always there: the copy never leaves sort failed for want of text
    sort << bloc.rdbuf();
    return;
  }
  // The failure is only counted here. The remaining elements and files are still written, and
  // SortieInfo stops the run at its end.
  ++elements_en_echec;
  Banniere(sort, num_elem, num_mail);
  sort << "\n *** erreur : les grandeurs aux points d'integration de cet element n'ont pas pu etre calculees";
  std::cout << "\n *** erreur : les grandeurs aux points d'integration de l'element " << num_elem
            << " du maillage " << num_mail << " n'ont pas pu etre calculees pour le fichier .res" << std::endl;
}

void Resultats::SortieNoeuds(LesMaillages* lesMail, LesReferences*)
{
  FichierSortie sort;
  const std::string nom = NomFichier(".ddl");
  Ouvre(sort, nom, "SortieNoeuds");
  Entete_etat(sort);
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int j = 1; j <= lesMail->Nombre_noeud(i); ++j)
      lesMail->Noeud_LesMaille(i, j).Affiche(sort);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Resultats::SortieReactions(LesMaillages* lesMail, LesReferences*, LesCondLim* lesCondLim)
{
  FichierSortie sort;
  const std::string nom = NomFichier(".reac");
  Ouvre(sort, nom, "SortieReactions");
  Entete_etat(sort);
  lesCondLim->Affiche_reaction(sort, lesMail);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Resultats::SortieContacts(LesContacts* lesContacts)
{
  FichierSortie sort;
  const std::string nom = NomFichier(".cont");
  Ouvre(sort, nom, "SortieContacts");
  Entete_etat(sort);
  sort << ligne_diese << "#    Reactions de contact  \n" << ligne_diese;
  lesContacts->Affiche(sort);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Resultats::SortieFlamb()
{
  const std::string nom = NomFichier(".flamb");
  FichierSortie sort(nom);
  KV_VERIF(sort.is_open(), "\n erreur en ouverture du fichier " << nom << ", Resultats::SortieFlamb()" << std::endl);
  Entete_etat(sort);
  sort << ligne_diese << "#    cas d'un calcul de flambement \n" << ligne_diese;
  valVecPropres.Affiche(sort);
  sort << std::endl;
  Fermeture_verifiee(sort, nom);
}

void Resultats::SortieDeformee(LesMaillages* lesMail, LesReferences*, ParaGlob* paraGlob)
{
  const int dim = paraGlob->Dimension();
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_dpl.points");
    Ouvre(sort, nom, "SortieDeformee");
    const int nb = lesMail->Nombre_noeud(i);
    sort << nb << "\n ";
    for (int j = 1; j <= nb; ++j)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(i, j);
      // A node without current coordinates still gets a row, so that the number of rows agrees
      // with the count written at the top and row j remains node j.
      const Coordonnee d = noe.ExisteCoord1() ? Coordonnee(noe.Coord1() - noe.Coord0()) : Coordonnee(dim);
      sort << std::setw(16);
      d.Affiche(sort, 16);
      // The displacement is filled up to three components and a last column of 0 follows in all
      // dimensions: d1 d2 d3 0 in 3D, d1 d2 0 0 in 2D, d1 0 0 0 in 1D.
      if (dim == 2)
        sort << std::setw(16) << 0 << " ";
      else if (dim == 1)
        sort << std::setw(16) << 0 << " " << std::setw(16) << 0 << " ";
      sort << std::setw(16) << 0 << "\n  ";
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
  }
}

// ------------------------------------------------------------ stress and error tables

namespace {

// The marker that begins every data line of the tables.
void Marque(std::ostream& sort) { sort << std::setw(5) << "-1 "; }
// The width holds for the next item only, so it is set again for each number. A number longer than
// 16 characters is not cut, and the space after it keeps the columns apart.
void Nombre(std::ostream& sort, double x) { sort << std::setw(16) << x << " "; }

}  // namespace

void Resultats::SortieElemenContrainte(LesMaillages* lesMail, ParaGlob* paraGlob)
{
  const int dim = paraGlob->Dimension();
  // Number of independent stress components for the dimension. All the points of an element go on
  // one line: in 2D, four points give 4 x 3 = 12 numbers after the marker.
  const int c = dim == 1 ? 1 : (dim == 2 ? 3 : 6);
  Tableau<Vecteur> tabSig;
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_cab.isoe");
    Ouvre(sort, nom, "SortieElemenContrainte");
    const int nbe = lesMail->Nombre_element(i);
    sort << "      0    " << nbe << " \n";
    sort << "      ";
    if (dim == 1)
      sort << "     Sig11      ";
    else if (dim == 2)
      sort << "     Sig11            Sig22           Sig12";
    else
      sort << "     Sig11            Sig22           Sig33       "
           << "     Sig12            Sig23           Sig13";
    sort << "\n";
    // only the mechanical elements have stresses; the first of them tells whether the mesh
    // can give them
    auto meca = [&](int j) -> ElemMeca* {
      // The result is null for an element of another problem type as well as for one that is not
      // an ElemMeca, so callers need a single test.
      Element& e = lesMail->Element_LesMaille(i, j);
      return e.Id_TypeProblem() == MECA_SOLIDE_DEFORMABLE ? dynamic_cast<ElemMeca*>(&e) : nullptr;
    };
    ElemMeca* premier = nullptr;
    for (int j = 1; j <= nbe && premier == nullptr; ++j) premier = meca(j);
    // When no element qualifies, or the first one cannot give its stresses, the file is still
    // written with its header alone.
    if (premier != nullptr && premier->ContrainteAbsoluePossible())
    {
      for (int j = 1; j <= nbe; ++j)
      {
        ElemMeca* e = meca(j);
        if (e == nullptr) continue;
        e->ContraintesAbsolues(tabSig);
        Marque(sort);
        for (int p = 1; p <= tabSig.Taille(); ++p)
          for (int k = 1; k <= c && k <= tabSig(p).Taille(); ++k)
            Nombre(sort, tabSig(p)(k));
        sort << "\n";
      }
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
  }
}

void Resultats::SortieNoeudContaintes(LesMaillages* lesMail, LesReferences*, ParaGlob* paraGlob)
{
  const int dim = paraGlob->Dimension();
  Vecteur sig;
  const TypeQuelconque_enum_etendu id33(SIG_EPAISSEUR);
  double s33 = 0.;
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_cab.ison");
    Ouvre(sort, nom, "SortieNoeudContaintes");
    const int nbn = lesMail->Nombre_noeud(i);
    sort << nbn << "      0 \n";
    sort << "      ";
    if (dim == 1)
      sort << "     Sig11            SigI            Mises       " << "     Tresca";
    else if (dim == 2)
      sort << "     Sig11            Sig22           Sig12       " << "     Sig33            SigI            SigII       "
           << "     SigIII           Mises            Tresca";
    else
      sort << "     Sig11            Sig22           Sig33       " << "     Sig12            Sig23           Sig13       "
           << "     SigI             SigII           SigIII      " << "     Mises            Tresca";
    sort << "\n";
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& no = lesMail->Noeud_LesMaille(i, j);
      if (!no.Contrainte(sig))
        continue;
      // Gives 0 beyond the stored components, so a shorter stress vector still fills the whole
      // tensor.
      auto comp = [&sig](int k) { return k <= sig.Taille() ? sig(k) : 0.; };
      Coordonnee s;
      int cas = 0;
      std::ostringstream tenseur;
      if (dim == 1)
      {
        Tenseur1HB t(comp(1));
        s = t.ValPropre(cas);
        tenseur << comp(1);
      }
      else if (dim == 2)
      {
        // the plane components and, as third, the stress across the plane that the law
        // holds (0 without one)
        s33 = 0.;
        // s33 is declared outside the loops and set to 0 for each node, otherwise a node without
        // this quantity would show the value of an earlier one.
        if (no.Existe_ici(id33))
          s33 = no.Grandeur_quelconque(id33).Const_Grandeur_pointee()->GrandeurNumOrdre(1);
        // The plane components are stored in the order 11, 22, 12. With sig = (10, 4, 3) and s33 =
        // 2 the rows are 10 3 0, 3 4 0 and 0 0 2, whose principal values are about 11.24, 2.76 and
        // 2.
        Tenseur3HB t(comp(1), comp(3), 0., comp(3), comp(2), 0., 0., 0., s33);
        s = t.ValPropre(cas);
        tenseur << comp(1) << " " << comp(2) << " " << comp(3) << " " << s33;
      }
      else
      {
        // stored order 11, 22, 33, 12, 23, 13
        Tenseur3HB t(comp(1), comp(4), comp(6), comp(4), comp(2), comp(5), comp(6), comp(5), comp(3));
        s = t.ValPropre(cas);
        for (int k = 1; k <= 6; ++k) tenseur << comp(k) << " ";
      }
      // A failed computation of the principal values gives a warning without stopping, and the row
      // is still written. The components are added to the message only at a printing level above
      // 6.
      if (cas == -1)
      {
        std::cout << "\n warning *** erreur dans le calcul des valeurs propres de la contrainte";
        if (ParaGlob::NiveauImpression() > 6)
          std::cout << tenseur.str() << "\nResultats::SortieNoeudContaintes(...";
        std::cout << std::endl;
      }
      // One principal value in 1D, three otherwise, since the 2D case goes through a 3D tensor.
      // With 1, 3 or 6 stored components the rows hold 4, 9 or 11 numbers, in the order of the
      // titles above.
      const int nbp = dim == 1 ? 1 : 3;
      const ContraintesEquivalentes eq = Contraintes_equivalentes(s.Pointeur_coor(), nbp);
      const double mises = eq.mises, tresca = eq.tresca;
      Marque(sort);
      for (int k = 1; k <= sig.Taille(); ++k) Nombre(sort, sig(k));
      if (dim == 2) Nombre(sort, s33);
      for (int k = 1; k <= nbp; ++k) Nombre(sort, s(k));
      Nombre(sort, mises);
      Nombre(sort, tresca);
      sort << "\n";
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
  }
}

void Resultats::SortieNoeudErreur(LesMaillages* lesMail, LesReferences*, ParaGlob*)
{
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_err.ison");
    Ouvre(sort, nom, "SortieNoeudErreur");
    const int nbn = lesMail->Nombre_noeud(i);
    sort << nbn << "      0 \n" << "              ERREUR    \n";
    // m is the smallest error of the mesh, or 0 when none is negative, so the argument of the
    // logarithm below is at least 1 and the result at least 0. Errors of -2, 0 and 5 give m = -2,
    // then log 1 = 0, log 3 = 1.10 and log 8 = 2.08. A first pass over all the nodes is needed
    // before any row can be written.
    double m = 0.;
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(i, j);
      if (noe.Existe_ici(ERREUR)) m = std::min(m, noe.Valeur_t(ERREUR));
    }
    for (int j = 1; j <= nbn; ++j)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(i, j);
      if (!noe.Existe_ici(ERREUR)) continue;
      Marque(sort);
      Nombre(sort, std::log(noe.Valeur_t(ERREUR) - m + 1.));
      sort << "\n";
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
  }
}

void Resultats::SortieElemErreur(LesMaillages* lesMail, LesReferences*, ParaGlob*)
{
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    FichierSortie sort;
    const std::string nom = NomFichier(std::to_string(i) + "_err.isoe");
    Ouvre(sort, nom, "SortieElemErreur");
    const int nbe = lesMail->Nombre_element(i);
    sort << nbe << "      0 \n" << "              ERREUR    \n";
    for (int j = 1; j <= nbe; ++j)
    {
      Element& e = lesMail->Element_LesMaille(i, j);
      ElemMeca* em = e.Id_TypeProblem() == MECA_SOLIDE_DEFORMABLE ? dynamic_cast<ElemMeca*>(&e) : nullptr;
      // Erreur() is asked only of mechanical elements whose error has already been computed; the
      // others have no row, although the count in the header covers all the elements.
      if (em == nullptr || !em->ErreurDejaCalculee()) continue;
      Marque(sort);
      // Unlike the node table, the value is written without a logarithm, and a negative one is
      // brought to 0: -0.2 gives 0, 0.3 stays 0.3.
      Nombre(sort, std::max(0., em->Erreur()));
      sort << "\n";
    }
    sort << std::endl;
    Fermeture_verifiee(sort, nom);
  }
}
