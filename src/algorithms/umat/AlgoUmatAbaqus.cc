/*
 * Serves material-law requests that an outside finite element code sends through a pipe, one
 * integration point at a time. Execution gives every node-less point element a node, then hands
 * over to Calcul_Umat, which runs the whole exchange. The requests of the first increment create
 * one element per outside element number, and these become the mesh of the service in place of the
 * base mesh. Later requests are looked up by that number, computed and answered until the
 * increment number changes or the pipe closes. The increment is then accepted, saved and output.
 * Both phases read through one shared request record, which each new read overwrites.
 */
#include "algorithms/umat/AlgoUmatAbaqus.h"

#include <fstream>
#include <iostream>
#include <cstring>
#include <map>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "umat/ElemPoint.h"
#include "umat/ElemPoint_CP.h"

namespace
{
const char* const kFilet = "\n======================================================================";

void Banniere_increment(int incre)
{
  std::cout << kFilet << "\nINCREMENT DE CHARGE : " << incre << kFilet << std::endl;
}

// The next request for the kind in use; false when the client closed the pipe before it.
bool Lit_requete(bool cp) { return cp ? ElemPoint_CP::Lecture_Abaqus(false) : ElemPoint::Lecture_Abaqus(false); }

// The noreturn promise rests on Sortie not coming back. It lets the caller use its map iterator
// straight after the test, without an else branch.
[[noreturn]] void Element_non_attribue(int n)
{
  std::cout << "\n erreur l'element demande (nb=" << n - 1 << ") n'a pas ete attribue "
            << "dans la phase d'initialisation c-a-d lors du premier increment"
            << "\n AlgoUmatAbaqus::Calcul_Umat(...";
  Sortie(1);
}

// The elements and nodes made during the first increment, owned here until the mesh of the
// service takes them (an error exit in between releases them).
struct NouveauxPoints
{
  // Raw owning pointers, which is why copying is disabled: a copied holder would delete the same
  // objects twice.
  std::list<Noeud*> noeuds;
  std::list<Element*> elements;
  NouveauxPoints() = default;
  NouveauxPoints(const NouveauxPoints&) = delete;
  NouveauxPoints& operator=(const NouveauxPoints&) = delete;
  ~NouveauxPoints()
  {
    for (Element* e : elements) delete e;
    for (Noeud* n : noeuds) delete n;
  }
};

// Accepts 1 to nb_elem_maxi inclusive and stops the run on anything else. It guards the first
// increment, where a number creates an element; later a number only has to be found in the map.
void Verifie_numero(int n)
{
  if (n >= 1 && n <= UmatAbaqus::nb_elem_maxi) return;
  std::cout << "\n erreur **** le numero de l'element lu= " << n
            << "\n n'est pas utilisable avec la version actuelle d'korvel++ "
            << "\n AlgoUmatAbaqus::Calcul_Umat(..." << std::endl;
  Sortie(1);
}
}  // namespace

// ------------------------------------------------------------------ construction

AlgoUmatAbaqus::AlgoUmatAbaqus() : Algori() {}

AlgoUmatAbaqus::AlgoUmatAbaqus(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                               const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc)
    : Algori(umat_abaqus, avec_typeDeCalcul, soustype, avec_soustypeDeCalcul, entreePrinc)
{
  // The return code of Lec_ent_info selects the action: 0 reads the parameters, -11 writes the
  // parameter help to the command file, -12 leaves the object as built, and any other code stops
  // the run.
  switch (entreePrinc.Lec_ent_info())
  {
    case 0:
      deja_lue_entete_parametre = 0;
      lecture_Parametres(entreePrinc);
      break;
    case -11: Info_commande_parametres(entreePrinc); break;
    case -12: break;
    default: Sortie(1);
  }
}

AlgoUmatAbaqus::AlgoUmatAbaqus(const AlgoUmatAbaqus& algo) : Algori(algo) {}

Algori* AlgoUmatAbaqus::New_idem(const Algori* algo) const
{
  // The type test is what makes the static_cast below valid, so it must stay ahead of it. The
  // caller owns the returned copy.
  if (algo->TypeDeCalcul() != umat_abaqus)
  {
    std::cout << "\n *** erreur lors de la creation par copie d'un algo UMAT_ABAQUS "
              << " l'algo passe en parametre est en fait : " << Nom_TypeCalcul(algo->TypeDeCalcul()) << " arret !! "
              << std::flush;
    Sortie(1);
  }
  return new AlgoUmatAbaqus(*static_cast<const AlgoUmatAbaqus*>(algo));
}

void AlgoUmatAbaqus::MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                   VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
                                   LesContacts*, Resultats*)
{
  std::cout << "\n MiseAJourAlgo(.. pas encore operationnelle ";
  Sortie(1);
}

void AlgoUmatAbaqus::Info_commande_parametres(UtilLecture& entreePrinc)
{
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n#--------------------------------------------------------------------"
       << "\n#|  parametres (falcultatifs) associes l'algorithme umat pour abaqus |"
       << "\n#--------------------------------------------------------------------"
       << "\n"
       << "\n  #  aucun parametre pour l'instant "
       << "\n" << std::endl;
}

// ------------------------------------------------------------------ calculation

void AlgoUmatAbaqus::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                               LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                               LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                               LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(umat_abaqus);
  // the service drives mechanical elements only
  Verif_types_de_problemes(*lesMail);
  const Element::Signature sig_point(CONSTANT, POINT, MECA_SOLIDE_DEFORMABLE, "");
  const Element::Signature sig_cp(CONSTANT, POINT_CP, MECA_SOLIDE_DEFORMABLE, "");
  const int dim = ParaGlob::Dimension();
  // point elements given without nodes: one node at the origin each
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
  {
    // Only meshes that have elements but no node are completed; a mesh that came with nodes keeps
    // them as they are.
    if (lesMail->Nombre_element(i) == 0 || lesMail->Nombre_noeud(i) != 0) continue;
    std::list<Noeud*> nouveaux;
    int compteur = 0;
    for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
    {
      Element& el = lesMail->Element_LesMaille(i, j);
      const Element::Signature s = el.Signature_element();
      // Other kinds of element are skipped, which also justifies the cast to ElemPoint below. The
      // counter advances only for point elements: a mesh holding a point, another kind and a point
      // gets nodes 1 and 2.
      if (s != sig_point && s != sig_cp) continue;
      Noeud* noe = new Noeud(++compteur, Coordonnee(dim), i);
      static_cast<ElemPoint&>(el).Associer_noeud(noe);
      noe->Travail_tdt();
      nouveaux.push_back(noe);
    }
    // The nodes join the mesh in one call after the loop, so Nombre_noeud is not changed while the
    // elements are being visited.
    lesMail->Ajout_de_Noeuds(nouveaux, i);
  }
  Calcul_Umat(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
              lesContacts, resultats);
}

// Needs a mesh 1 with at least one element and one node, since element 1 sets the kind of the
// whole run and both serve as models for the copies made in the first increment.
void AlgoUmatAbaqus::Calcul_Umat(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                 LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(umat_abaqus);
  const Enum_geom genre = lesMail->Element_LesMaille(1, 1).Id_geometrie();
  if (genre != POINT && genre != POINT_CP)
  {
    std::cout << "\n *** erreur de def d'un element point, le type " << Nom_geom(genre)
              << " n'est pas pris en compte !! "
              << "\n AlgoUmatAbaqus::Calcul_Umat(...";
    Sortie(1);
  }
  const bool cp = genre == POINT_CP;
  const int niveau = ParaGlob::NiveauImpression();
  // a client that goes away before its first request leaves nothing to serve
  if (!Lit_requete(cp)) return;
  // A reference to the shared record, not a copy: after each Lit_requete the same fields hold the
  // next request. Whatever is needed from the previous one has to be saved before reading.
  ElemPoint::IncreElemPtint& req = cp ? ElemPoint_CP::IncreElemPtint_encours_CP() : ElemPoint::IncreElemPtint_encours();
  int incre_courant = *req.increment;
  int incre_lu = incre_courant;
  int derniere_iteration = 0;
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  const int nb_maillages = lesMail->NbMaillage();
  Verifie_numero(*req.element);
  lesMail->Completer(divStock, lesLoisDeComp, lesFonctionsnD);
  const Element::Signature sig_genre(CONSTANT, genre, MECA_SOLIDE_DEFORMABLE, "");

  // the elements served, by element number of the outside code
  std::map<int, ElemPoint*> elements;
  // time of the last request evaluated: the time of the increment being computed
  double temps_incre = *req.temps, deltat_incre = *req.deltaT;
  bool fin = false;

  if (niveau > 6)
    std::cout << "\n numero de l'increment = " << *req.increment << "\n numero du step = " << *req.step
              << "\n numero de l'element = " << *req.element << "\n numero du pt integ = " << *req.ptInteg
              << std::endl;

  // ---- initial phase: the requests of the first increment create the elements
  {
    // Both models live in the base mesh, so they must not be used once Suppression_maillage has
    // removed it.
    Noeud& noeud_modele = lesMail->Noeud_LesMaille(1, 1);
    Element& elem_modele = lesMail->Element_LesMaille(1, 1);
    NouveauxPoints nouveaux;
    std::list<Noeud*>& nouveaux_noeuds = nouveaux.noeuds;
    std::list<Element*>& nouveaux_elements = nouveaux.elements;
    const int num_mail_umat = nb_maillages + 1;
    pa.Modif_temps(*req.temps, *req.deltaT);
    // Kept because later reads overwrite the record. They give the initial time after the loop: a
    // first request with time 0.1 and step 0.1 puts the initial state at time 0.
    const double temps_debut = *req.temps, deltat_debut = *req.deltaT;
    bool premiere = true;
    int iteration = 0;
    // The first request has already been read, so the body computes and answers before it reads
    // again. The request that ends the loop belongs to the next increment and is still unanswered;
    // the service loop takes it up.
    do
    {
      const int n = *req.element;
      Verifie_numero(n);
      auto it = elements.find(n);
      ElemPoint* el = nullptr;
      // An element is built only the first time its number appears. Further requests with that
      // number, for another integration point or iteration, reuse it.
      if (it == elements.end())
      {
        if (elem_modele.Signature_element() != sig_genre)
        {
          if (cp)
            std::cout << "\n *** erreur: l'element du maillage de base doit etre de type POINT_CP ";
          else
            std::cout << "\n *** erreur: l'element du maillage de base doit etre de type POINT ";
          Sortie(1);
        }
        el = static_cast<ElemPoint*>(elem_modele.Nevez_copie());
        // Listed as soon as it is made, so that the holder releases it if one of the checks below
        // stops the run.
        nouveaux_elements.push_back(el);
        Noeud* noe = new Noeud(noeud_modele);
        // The list size is read before the push, so nodes are numbered 1, 2, 3 in order of first
        // appearance. Requests for elements 7 then 3 give nodes 1 and 2, while the elements keep
        // the numbers 7 and 3.
        noe->Change_num_noeud(static_cast<int>(nouveaux_noeuds.size()) + 1);
        noe->Change_num_Mail(num_mail_umat);
        noe->Change_coord0(Coordonnee(ParaGlob::Dimension()));
        nouveaux_noeuds.push_back(noe);
        el->Associer_noeud(noe);
        noe->Travail_tdt();
        if (niveau > 8) std::cout << "\n creation element = " << n << std::endl;
        elements[n] = el;
        el->Change_num_elt(n);
        // the law of the material the request names: the name travels with every request,
        // it is taken from the request itself whatever its increment number
        const char* champ = el->Umat().Bloc() + UmatAbaqus::Cable::CMNAME;
        // The name sits in a fixed-size field that may be full with no terminating null, so the
        // length is bounded by TAILLE_NOM.
        const std::string nom(champ, strnlen(champ, UmatAbaqus::Cable::TAILLE_NOM));
        LoiAbstraiteGeneral* loi = lesLoisDeComp->PtLoi_abstraite(nom);
        if (loi == nullptr)
        {
          std::cout << "\n *** erreur, la loi definie dans le .info " << UmatAbaqus::Nom_affichable(nom)
                    << " n'existe pas !!   on stoppe l'execution pour eviter des pb de coherence eventuelles ";
          Sortie(1);
        }
        // The copied element may already carry a law from its model. It must then be the very
        // object found by name, as the test compares addresses; without one, the law found is
        // attached.
        if (el->LoiDeComportement() == nullptr)
          el->DefLoi(loi);
        else if (static_cast<LoiAbstraiteGeneral*>(el->LoiDeComportement()) != loi)
        {
          std::cout << "\n *** erreur, la loi definie dans le .info pour l'element est differente  de celle demandee "
                       "par le programme utilisateur de l'UMAT !!  on stoppe l'execution pour eviter des pb de "
                       "coherence eventuelles ";
          Sortie(1);
        }
      }
      else
        el = it->second;
      // Done for each request of the first increment, including repeated ones, and always before
      // the computation. The service loop does not call it.
      el->InitialisationUmatAbaqus();
      el->CalculUmatAbaqus(pa);
      // Saved before the next read, which may already carry the time of the following increment.
      // The acceptance step needs the time of the last request computed.
      temps_incre = *req.temps;
      deltat_incre = *req.deltaT;
      // The answer goes out before the next read: a client waiting for it would not send anything
      // more, and both sides would block.
      el->Ecriture_Abaqus(false);
      if (niveau >= 3 && premiere) Banniere_increment(incre_courant);
      premiere = false;
      if (!Lit_requete(cp))
      {
        fin = true;
        break;
      }
      incre_lu = *req.increment;
      iteration = el->NbIteration();
      if (iteration != derniere_iteration)
      {
        derniere_iteration = iteration;
        if (niveau > 3) std::cout << "\n ITERATION : " << iteration << std::endl;
      }
      // A request opening a new increment is not traced here, because the service loop traces it
      // when it computes it.
      if (niveau > 6 && incre_lu == incre_courant)
        std::cout << "\n numero de l'increment = " << *req.increment << "\n numero du step = " << *req.step
                  << "\n numero de l'element = " << *req.element << "\n numero du pt integ = " << *req.ptInteg
                  << std::endl;
    } while (incre_lu == incre_courant);

    // the elements served form the mesh of the service, in place of the base mesh
    {
      // The swaps empty the holder, so its destructor deletes nothing that has been passed to the
      // mesh.
      std::list<Noeud*> noeuds;
      std::list<Element*> elements_maillage;
      noeuds.swap(nouveaux_noeuds);
      elements_maillage.swap(nouveaux_elements);
      lesMail->Creation_nouveau_maillage(noeuds, elements_maillage, "maillage_umat");
    }
    // The name of the base mesh is copied first, since the mesh that carries it is about to be
    // removed.
    const std::string nom_base = lesMail->NomMaillage(1);
    lesMail->Suppression_maillage(nom_base, true);
    derniere_iteration = iteration;
    // the initial state is that of the start of the first increment
    pa.Modif_temps(temps_debut - deltat_debut, deltat_debut);
    // The starting state is stored as increment 0, with the general data written ahead of it, and
    // only when the run is not a restart.
    if (Active_sauvegarde())
    {
      entreePrinc->Ouverture_base_info("ecriture");
      if (Num_restart() == 0)
      {
        entreePrinc->Sort_BI_Positionnement_offset(entreePrinc->debut_BI);
        paraGlob->Ecriture_base_info(*entreePrinc->Sort_BI(), 1);
        Ecriture_base_info(1, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, static_cast<OrdreVisu::EnumTypeIncre>(0), 0);
      }
    }
    Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                               resultats);
    VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                      lesCondLim, lesContacts, resultats, type_incre, 0);
  }

  // ---- service: each request is answered by the element of its number
  while (true)
  {
    // The end flag is tested as well because a closed pipe leaves incre_lu equal to incre_courant;
    // on the number alone, the last request would be computed again. When the first phase stops on
    // increment 2 after serving 1, this test fails, increment 1 is accepted below, and the next
    // pass answers the waiting request.
    if (!fin && incre_lu == incre_courant)
    {
      if (niveau > 6)
        std::cout << "\n numero de l'increment = " << *req.increment << "\n numero du step = " << *req.step
                  << "\n numero de l'element = " << *req.element << "\n numero du pt integ = " << *req.ptInteg
                  << std::endl;
      if (niveau > 8) std::cout << "\n numero de l'element = " << *req.element << std::endl;
      const int n = *req.element;
      auto it = elements.find(n);
      // The set of elements is fixed once the first increment is over, so a number first seen
      // later stops the run.
      if (it == elements.end()) Element_non_attribue(n);
      ElemPoint* el = it->second;
      el->CalculUmatAbaqus(pa);
      temps_incre = *req.temps;
      deltat_incre = *req.deltaT;
      el->Ecriture_Abaqus(false);
      if (!Lit_requete(cp))
        fin = true;
      else
        incre_lu = *req.increment;
      const int iteration = el->NbIteration();
      if (iteration != derniere_iteration)
      {
        derniere_iteration = iteration;
        if (niveau > 3) std::cout << "\n ITERATION : " << iteration << std::endl;
      }
      continue;
    }
    // a new increment (or the end of the service): the increment computed is accepted,
    // saved and output under its own number
    pa.Modif_temps(temps_incre, deltat_incre);
    // Makes the end-of-step state the starting state of the next step. It comes once per accepted
    // increment, after the time is set back to that of the increment and before the save and the
    // output.
    lesMail->TdtversT();
    // The finished number is kept apart because incre_courant moves on before the save and the
    // output. If a request for increment 4 closes increment 3, the results go out under 3 and the
    // loop continues with 4.
    const int accepte = incre_courant;
    incre_courant = incre_lu;
    Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                       lesCondLim, lesContacts, resultats, type_incre, accepte);
    Retiens_increment_converge(accepte, pa.Variables_de_temps().TempsCourant());
    VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                      lesCondLim, lesContacts, resultats, type_incre, accepte);
    // An increment number of -1 also ends the service. The test comes after the save and output,
    // so the last increment computed is recorded in both cases, and the request carrying -1 gets
    // no answer.
    if (fin || incre_lu == -1) break;
    if (niveau > 1) Banniere_increment(incre_lu);
  }
}
