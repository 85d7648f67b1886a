// Reading and display of the load blocks of the charges section.

#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "conditions/Charge.h"
#include "blocks/LectBloc.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "nodes/LesReferences.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceNE.h"

namespace
{
// Keywords of the load kinds, in the order of the keyword table.
const char* const mots_charges[10] = {"UNIFORME", "PRESSION",        "PONCTUELLE",  "PRESSDIR",
                                      "PHYDRO",   "LINEIQUE",        "VOLUMIQUE",   "LINEIC_SUIVEUSE",
                                      "P_HYDRODYNA", "TORSEUR_PONCT"};

// The keywords of the nine other kinds: the words that end a list of kind mot.
Tableau<std::string> Autres_mots(const std::string& mot)
{
  Tableau<std::string> autres(9);
  int j = 0;
  for (const char* m : mots_charges)
    if (mot != m)
      autres(++j) = m;
  return autres;
}

const char* const pas_de_sous_mot_cle = " erreur dans la lecture des chargements, on ne trouve pas de sous mot cle";

// ", fichier <file> ligne <line>" of the current record.
std::string Lieu(const UtilLecture& entreePrinc)
{
  std::ostringstream s;
  s << (ParaGlob::Francais() ? ", fichier " : ", file ") << entreePrinc.Nom_fichier_courant()
    << (ParaGlob::Francais() ? " ligne " : " line ") << entreePrinc.Numero_ligne_courante();
  return s.str();
}

// The reference and the kind word of the current record: its first two words, the third
// and fourth after "nom_mail= <mesh>" (the kind empty when the record has no more words).
void Mots_lus(const UtilLecture& entreePrinc, std::string& ref, std::string& mot)
{
  std::istringstream flot(entreePrinc.ligne_filtree);
  ref.clear();
  mot.clear();
  flot >> ref;
  if (ref == "nom_mail=")
    flot >> ref >> ref;
  flot >> mot;
}

bool Sorte_connue(const std::string& mot)
{
  for (const char* m : mots_charges)
    if (mot == m)
      return true;
  return false;
}

// The place of the current record, then the ten kinds.
void Lieu_et_sortes(const UtilLecture& entreePrinc)
{
  std::cout << Lieu(entreePrinc) << (ParaGlob::Francais() ? "\n les types de chargement :" : "\n the load kinds:");
  for (const char* m : mots_charges)
    std::cout << " " << m;
}

// What follows "on ne trouve pas de sous mot cle" for the current record, when its kind is
// none of the ten.
void Sorte_inconnue(const UtilLecture& entreePrinc)
{
  std::string ref, mot;
  Mots_lus(entreePrinc, ref, mot);
  if (Sorte_connue(mot))
    return;
  const bool fr = ParaGlob::Francais();
  if (mot.empty())
    std::cout << (fr ? " : le mot \"" : ": the word \"") << ref
              << (fr ? "\" n'est ni un type de chargement ni un mot cle de section"
                     : "\" is neither a load kind nor a section keyword");
  else
    std::cout << (fr ? " : le mot \"" : ": the word \"") << mot << (fr ? "\" de la reference " : "\" of the reference ")
              << ref << (fr ? " n'est pas un type de chargement" : " is not a load kind");
  Lieu_et_sortes(entreePrinc);
}

// Before a record of a list of kind liste is read as one of its loads: a record whose kind
// is none of the ten is refused there (the list would read it as one of its own).
void Verifie_sorte_lue(UtilLecture& entreePrinc, const char* liste)
{
  std::string ref, mot;
  Mots_lus(entreePrinc, ref, mot);
  if (Sorte_connue(mot))
    return;
  if (mot.empty())
  {
    std::cout << pas_de_sous_mot_cle;
    Sorte_inconnue(entreePrinc);
  }
  else
  {
    std::cout << " erreur dans la lecture des chargements, le mot cle lu " << mot << " n'est pas " << liste
              << " pour la reference " << ref;
    Lieu_et_sortes(entreePrinc);
  }
  entreePrinc.MessageBuffer("** lecture des divers chargements **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The curves a block names must be in the registry, which is read before the loads: a
// missing one is refused on the block's own record.
void Refuse_courbe(const std::string& ref, const std::string& nom, const char* option, UtilLecture& entreePrinc)
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture du chargement sur la reference " << ref << " : la courbe1D de nom " << nom
              << " n'existe pas (" << option << ")" << Lieu(entreePrinc);
  else
    std::cout << "\n error in reading the load on the reference " << ref << ": the curve1D named " << nom
              << " does not exist (" << option << ")" << Lieu(entreePrinc);
  entreePrinc.MessageBuffer("** lecture des divers chargements **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

template <class B>
void Verifie_courbes(const B& b, const LesCourbes1D& lesCourbes1D, UtilLecture& entreePrinc)
{
  if (!b.NomCourbeCharge().empty() && !lesCourbes1D.Existe(b.NomCourbeCharge()))
    Refuse_courbe(b.NomRef(), b.NomCourbeCharge(), "COURBE_CHARGE:", entreePrinc);
  // the value blocks of forces and pressures may take a component from a curve
  if constexpr (std::is_base_of<BlocScalVecTypeCharge, B>::value)
  {
    if (b.Champ() != 0)
      return;
    for (int v = 1; v <= b.DimVect(); ++v)
      for (int c = 1; c <= b.Vect_de_coordonnee(v).Dimension(); ++c)
        if (b.Nom_vect(v, c) != "NULL" && !lesCourbes1D.Existe(b.Nom_vect(v, c)))
          Refuse_courbe(b.NomRef(), b.Nom_vect(v, c), "nom_Xi_", entreePrinc);
    for (int v = 1; v <= b.DimVal(); ++v)
      if (b.Nom_val(v) != "NULL" && !lesCourbes1D.Existe(b.Nom_val(v)))
        Refuse_courbe(b.NomRef(), b.Nom_val(v), "nom_VAL_", entreePrinc);
  }
}

// The nD functions a block names must be in the registry, read before the loads: a
// missing one is refused on the block's own record, with its option.
void Refuse_fonction(const std::string& ref, const std::string& nom, const std::string& option,
                     UtilLecture& entreePrinc)
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur en lecture du chargement sur la reference " << ref << " : la fonction nD de nom " << nom
              << " n'existe pas (" << option << ")" << Lieu(entreePrinc);
  else
    std::cout << "\n error in reading the load on the reference " << ref << ": the nD function named " << nom
              << " does not exist (" << option << ")" << Lieu(entreePrinc);
  entreePrinc.MessageBuffer("** lecture des divers chargements **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// A function that exists but whose arguments the load cannot give: refused on the record.
[[noreturn]] void Refuse_arguments(const std::string& ref, const std::string& nom, const std::string& option,
                                   const std::string& texte, UtilLecture& entreePrinc)
{
  std::cout << "\n erreur en lecture du chargement sur la reference " << ref << " : la fonction nD " << nom << " ("
            << option << ") " << texte << Lieu(entreePrinc);
  entreePrinc.MessageBuffer("** lecture des divers chargements **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

using BlocTorseur = BlocCharge<BlocDdlLim<PTorseurPonct> >;

template <class B>
void Verifie_fonctions(const B& b, const LesFonctions_nD& lesFonctions, UtilLecture& entreePrinc)
{
  const std::pair<const char*, const std::string*> options[3] = {{"Fonction_nD_CHARGE:", &b.NomF_charge()},
                                                                 {"TEMPS_MINI= fct_nD:", &b.NomFctnD_t_min()},
                                                                 {"TEMPS_MAXI= fct_nD:", &b.NomFctnD_t_max()}};
  for (const auto& o : options)
    if (!o.second->empty() && !lesFonctions.Existe(*o.second))
      Refuse_fonction(b.NomRef(), *o.second, o.first, entreePrinc);
  if constexpr (std::is_same<B, BlocTorseur>::value)
  {
    const Tableau<Deux_String> noms = b.Noms_fonctions();
    for (int i = 1; i <= noms.Taille(); ++i)
      if (!noms(i).nom2.empty() && !lesFonctions.Existe(noms(i).nom2))
        Refuse_fonction(b.NomRef(), noms(i).nom2, noms(i).nom1, entreePrinc);
    // The load function scales each node's force by its value at that node: a function of
    // the position would change the resultant and the moment of the torsor.
    if (!b.NomF_charge().empty() && lesFonctions.Trouve(b.NomF_charge())->NbVariable_locale() != 0)
      Refuse_arguments(b.NomRef(), b.NomF_charge(), "Fonction_nD_CHARGE:",
                       "d'un TORSEUR_PONCT ne peut dependre que du temps et de grandeurs globales : elle multiplie la"
                       " force de chaque noeud, une fonction de la position changerait la resultante et le moment du"
                       " torseur (donner plutot Fonction_nD_Re: et Fonction_nD_Mo:)",
                       entreePrinc);
    // the weight of a node is a function of (|P - C|, then the components of P - C)
    const std::string& poids = noms(4).nom2;
    if (!poids.empty())
    {
      const Fonction_nD& f = *lesFonctions.Trouve(poids);
      const int dim = ParaGlob::Dimension();
      if (f.NbVariable_locale() != dim + 1 || f.NbVariable_globale() != 0)
        Refuse_arguments(b.NomRef(), poids, "Fonction_nD_Poids:",
                         "doit avoir exactement " + std::to_string(dim + 1) +
                             " arguments, qui recoivent dans l'ordre la distance du noeud P au centre C puis les "
                             "composantes de P - C, et aucune grandeur globale (elle en a " +
                             std::to_string(f.NbVariable_locale()) + " et " + std::to_string(f.NbVariable_globale()) +
                             " globale(s))",
                         entreePrinc);
    }
  }
}

std::string Texte(double x)
{
  std::ostringstream s;
  s << x;
  return s.str();
}

// In axisymmetry the point forces act in the plane (x,y) of the model: a z component would
// be dropped.
template <class B>
void Verifie_axisymetrie(const B& b, const char* mot, UtilLecture& entreePrinc)
{
  if constexpr (std::is_base_of<BlocScalVecTypeCharge, B>::value)
  {
    if (!ParaGlob::AxiSymetrie() || std::string(mot) != "PONCTUELLE")
      return;
    for (int v = 1; v <= b.DimVect(); ++v)
    {
      const Coordonnee& F = b.Vect_de_coordonnee(v);
      if (F.Dimension() < 3 || (F(3) == 0. && (b.Champ() != 0 || b.Nom_vect(v, 3) == "NULL")))
        continue;
      std::cout << "\n ERREUR la reference: " << b.NomRef() << " ne peut pas porter la composante z "
                << (b.Champ() == 0 && b.Nom_vect(v, 3) != "NULL" ? "nom_Xi_ " + b.Nom_vect(v, 3) : Texte(F(3)))
                << " d'un chargement PONCTUELLE : le modele axisymetrique ne prend que des forces dans son plan"
                << " (x,y)" << Lieu(entreePrinc);
      entreePrinc.MessageBuffer("** lecture des divers chargements **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

// Appends the blocks of b to a.
template <class B>
void Ajoute(Tableau<B>& a, const Tableau<B>& b)
{
  const int n = a.Taille();
  a.Change_taille(n + b.Taille());
  for (int i = 1; i <= b.Taille(); ++i)
    a(n + i) = b(i);
}

// The kind keyword read on a block's line.
const std::string& Mot_lu(const BlocGeneEtVecMultType& b) { return b.Mot_clef(); }
const std::string& Mot_lu(const BlocGen& b) { return b.Nom(2); }

// A list of one kind goes on up to a line of another known kind: a line of an unknown kind
// within it would be read as one of its lines. Its blocks from debut on must carry mot.
template <class B>
void Verifie_sorte(const Tableau<B>& tab, int debut, const char* mot, UtilLecture& entreePrinc)
{
  for (int i = debut + 1; i <= tab.Taille(); ++i)
    if (Mot_lu(tab(i)) != mot)
    {
      std::cout << " erreur dans la lecture des chargements, le mot cle lu " << Mot_lu(tab(i)) << " n'est pas "
                << mot << " pour la reference " << tab(i).NomRef();
      entreePrinc.MessageBuffer("** lecture des divers chargements **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
}

// In a plane problem (dimension 2) a pressure cannot be computed: the loaded faces of the
// plane elements are in the plane itself, and their edges carry line densities, which
// LINEIQUE (fixed direction) and LINEIC_SUIVEUSE (following the edge) give. The block b of
// kind mot is refused on its own record, naming the reference.
template <class B>
void Refuse_pression_plane(const B& b, const char* mot, UtilLecture& entreePrinc)
{
  if (ParaGlob::Francais())
    std::cout << "\n erreur dans la lecture des chargements : une charge " << mot << " sur la reference "
              << b.NomRef() << " n'est pas calculable en dimension 2 : la pression s'applique a une surface, et sur "
              << "les aretes des elements plans une charge repartie est une densite lineique de force, a donner par "
              << "LINEIQUE (direction fixe) ou LINEIC_SUIVEUSE (qui suit la rotation de l'arete)";
  else
    std::cout << "\n error in reading the loads: a load " << mot << " on the reference " << b.NomRef()
              << " cannot be computed in dimension 2: a pressure acts on a surface, and on the edges of plane "
              << "elements a distributed load is a line density of force, to be given by LINEIQUE (fixed "
              << "direction) or LINEIC_SUIVEUSE (following the rotation of the edge)";
  std::cout << Lieu(entreePrinc) << std::endl;
  entreePrinc.MessageBuffer("** lecture des divers chargements **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Prints the count, the label and every block of a non-empty kind.
template <class B>
void Affiche_tableau(const Tableau<B>& tab, const char* etiquette)
{
  if (tab.Taille() == 0)
    return;
  std::cout << tab.Taille() << etiquette;
  for (int i = 1; i <= tab.Taille(); ++i)
    tab(i).Affiche();
  std::cout << "\n\n";
}
}  // namespace

void Charge::Lecture1(UtilLecture& entreePrinc, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                      LesFonctions_nD& lesFonctionsnD, const LesMaillages* lesMail)
{
  const int niveau = ParaGlob::NiveauImpression();
  MotCle motCle(tab_Zero_string());
  while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
    entreePrinc.NouvelleDonnee();
  // another section (blocages, ...) is left for its own reader
  if (entreePrinc.ligne_filtree.find("charges") == std::string::npos)
    return;
  if (niveau > 3)
    std::cout << " debut de la lecture du chargement " << std::endl;

  // the blocks are read apart and join the tables only when the whole section is right
  Tableau<BlocCharge<BlocDdlLim<BlocForces> > > fvol, fsurfac, ponctuel, presUniDir, flineique, flineiqueSuiv;
  Tableau<BlocCharge<BlocDdlLim<BlocIntensite> > > presUnif;
  Tableau<BlocCharge<BlocDdlLim<PHydro> > > pHydro;
  Tableau<BlocCharge<BlocDdlLim<PHydrodyna> > > pHydrodyna;
  Tableau<BlocCharge<BlocDdlLim<PTorseurPonct> > > torseurs;

  Tableau<std::string> autres[10];
  for (int k = 0; k < 10; ++k)
    autres[k] = Autres_mots(mots_charges[k]);
  entreePrinc.NouvelleDonnee();

  LectBloc<BlocCharge<BlocDdlLim<BlocForces> > > lecForces;
  LectBloc<BlocCharge<BlocDdlLim<BlocIntensite> > > lecIntensite;
  LectBloc<BlocCharge<BlocDdlLim<PHydro> > > lecHydro;
  LectBloc<BlocCharge<BlocDdlLim<PHydrodyna> > > lecHydrodyna;
  LectBloc<BlocCharge<BlocDdlLim<PTorseurPonct> > > lecTorseur;

  // the place of the record a block starts on (a field spans several)
  std::string lieu_debut;
  // each record of a list of kind mot, before it is read
  const auto avant_lecture = [lesMail, &lieu_debut](const char* mot) {
    return [mot, lesMail, &lieu_debut](UtilLecture& e) {
      lieu_debut = Lieu(e);
      Verifie_sorte_lue(e, mot);
      // the vectors of a torsor have 3 components: read in another dimension they would
      // give a wrong word first
      std::string ref, sorte;
      Mots_lus(e, ref, sorte);
      if (lesMail != nullptr && sorte == "TORSEUR_PONCT" && ParaGlob::Dimension() != 3)
      {
        std::cout << "\n ERREUR la reference: " << ref
                  << " ne peut pas porter un chargement TORSEUR_PONCT : ce chargement ne s'utilise que dans un espace"
                     " de dimension 3 (eventuellement axisymetrique), donner des forces PONCTUELLE"
                  << Lieu(e);
        e.MessageBuffer("** lecture des divers chargements **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    };
  };
  // each block on its own record: the kind of its reference (and of its elements), then
  // the curves it names
  const auto verif = [this, &lesRef, &lesCourbes1D, &lesFonctionsnD, lesMail, &lieu_debut](const char* mot) {
    return [this, &lesRef, &lesCourbes1D, &lesFonctionsnD, lesMail, mot, &lieu_debut](const auto& b, UtilLecture& e) {
      const std::string sorte(mot);
      lieux_blocs[sorte].push_back(lieu_debut);
      if ((sorte == "PRESSION" || sorte == "PHYDRO") && ParaGlob::Dimension() == 2)
        Refuse_pression_plane(b, mot, e);
      const Reference& ref = lesRef.Trouve(b.NomRef(), b.NomMaillage());
      Texte_refus refus;
      if (!Reference_admise(mot, ref, refus, lesMail))
      {
        std::cout << "\n ERREUR la reference: " << ref.Nom() << refus.Texte() << Lieu(e);
        e.MessageBuffer("** lecture des divers chargements **");
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
      // a field gives one vector (one value for a pressure) to each entry of its reference
      using Bloc = std::decay_t<decltype(b)>;
      if constexpr (std::is_same<Bloc, BlocCharge<BlocDdlLim<BlocForces> > >::value ||
                    std::is_same<Bloc, BlocCharge<BlocDdlLim<BlocIntensite> > >::value)
      {
        const int nb = std::is_same<Bloc, BlocCharge<BlocDdlLim<BlocIntensite> > >::value ? b.DimVal() : b.DimVect();
        if (b.Champ() != 0 && nb != ref.Nb_entrees())
        {
          std::cout << "\n ERREUR la reference: " << ref.Nom() << " contient " << ref.Nb_entrees()
                    << " entite(s) alors que le champ de valeurs lues du chargement " << mot << " en donne " << nb
                    << " : il en faut une par entite, dans l'ordre de la reference" << lieu_debut;
          e.MessageBuffer("** lecture des divers chargements **");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      }
      Verifie_courbes(b, lesCourbes1D, e);
      Verifie_fonctions(b, lesFonctionsnD, e);
      if (lesMail == nullptr)
        return;
      Verifie_axisymetrie(b, mot, e);
      if constexpr (std::is_same<std::decay_t<decltype(b)>, BlocTorseur>::value)
      {
        // the nodes on their initial positions
        const ReferenceNE& rne = static_cast<const ReferenceNE&>(ref);
        const int m = rne.Nbmaille();
        Tableau<Coordonnee> P0(rne.Taille());
        for (int i = 1; i <= rne.Taille(); ++i)
        {
          if (m < 1 || m > lesMail->NbMaillage() || rne.Numero(i) < 1 || rne.Numero(i) > lesMail->Nombre_noeud(m))
            return;
          P0(i) = lesMail->Noeud_LesMaille(m, rne.Numero(i)).Coord0();
        }
        const std::string texte = b.Refus_a_la_lecture(P0, *lesMail, lesRef, lesFonctionsnD);
        if (!texte.empty())
        {
          std::cout << "\n ERREUR la reference: " << ref.Nom() << texte << Lieu(e);
          e.MessageBuffer("** lecture des divers chargements **");
          throw UtilLecture::ErrNouvelleDonnee(-1);
        }
      }
    };
  };

  while (motCle.SimotCle(entreePrinc.ligne_filtree) == 0)
  {
    const std::string avant = entreePrinc.ligne_filtree;
    const int n_fsurfac = fsurfac.Taille(), n_presUnif = presUnif.Taille(), n_ponctuel = ponctuel.Taille(),
              n_presUniDir = presUniDir.Taille(), n_pHydro = pHydro.Taille(), n_flineique = flineique.Taille(),
              n_flineiqueSuiv = flineiqueSuiv.Taille(), n_fvol = fvol.Taille(),
              n_pHydrodyna = pHydrodyna.Taille();
    lecForces.Lecture(entreePrinc, lesRef, "UNIFORME", "lecture des densite de force surfacique", fsurfac,
                      autres[0], false, verif("UNIFORME"), avant_lecture("UNIFORME"));
    lecIntensite.Lecture(entreePrinc, lesRef, "PRESSION", "lecture des pressions uniformement reparti", presUnif,
                         autres[1], false, verif("PRESSION"), avant_lecture("PRESSION"));
    lecForces.Lecture(entreePrinc, lesRef, "PONCTUELLE", "lecture des forces ponctuelles", ponctuel, autres[2],
                      false, verif("PONCTUELLE"), avant_lecture("PONCTUELLE"));
    lecForces.Lecture(entreePrinc, lesRef, "PRESSDIR", "lecture des pressions unidirectionnelles", presUniDir,
                      autres[3], false, verif("PRESSDIR"), avant_lecture("PRESSDIR"));
    lecHydro.Lecture(entreePrinc, lesRef, "PHYDRO", "lecture des pressions hydrostatiques", pHydro, autres[4],
                     false, verif("PHYDRO"), avant_lecture("PHYDRO"));
    for (int i = 1; i <= pHydro.Taille(); ++i)
      if (!pHydro(i).Mise_en_place_des_courbes(lesCourbes1D))
      {
        // the records are read: the place is that of the block's record
        std::cout << "\n " << "** lecture des pressions hydrostatiques **" << " de la reference " << pHydro(i).NomRef() << Lieu_bloc("PHYDRO", i) << std::endl;
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    lecHydrodyna.Lecture(entreePrinc, lesRef, "P_HYDRODYNA", "lecture des pressions hydrodynamique", pHydrodyna,
                         autres[8], false, verif("P_HYDRODYNA"), avant_lecture("P_HYDRODYNA"));
    for (int i = 1; i <= pHydrodyna.Taille(); ++i)
      if (!pHydrodyna(i).Mise_en_place_des_courbes(lesCourbes1D))
      {
        // the records are read: the place is that of the block's record
        std::cout << "\n " << "** lecture des pressions hydrodynamiques **" << " de la reference " << pHydrodyna(i).NomRef() << Lieu_bloc("P_HYDRODYNA", i) << std::endl;
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
    lecForces.Lecture(entreePrinc, lesRef, "LINEIQUE", "lecture des forces lineique uniformement reparti",
                      flineique, autres[5], false, verif("LINEIQUE"), avant_lecture("LINEIQUE"));
    lecForces.Lecture(entreePrinc, lesRef, "LINEIC_SUIVEUSE",
                      "lecture des forces lineique suiveuses uniformement reparti", flineiqueSuiv, autres[7], false,
                      verif("LINEIC_SUIVEUSE"), avant_lecture("LINEIC_SUIVEUSE"));
    lecForces.Lecture(entreePrinc, lesRef, "VOLUMIQUE", "lecture des forces volumique", fvol, autres[6], false,
                      verif("VOLUMIQUE"), avant_lecture("VOLUMIQUE"));
    lecTorseur.Lecture(entreePrinc, lesRef, "TORSEUR_PONCT", "lecture des torseurs de forces ponctuelles ",
                       torseurs, autres[9], false, verif("TORSEUR_PONCT"), avant_lecture("TORSEUR_PONCT"));
    Verifie_sorte(fsurfac, n_fsurfac, "UNIFORME", entreePrinc);
    Verifie_sorte(presUnif, n_presUnif, "PRESSION", entreePrinc);
    Verifie_sorte(ponctuel, n_ponctuel, "PONCTUELLE", entreePrinc);
    Verifie_sorte(presUniDir, n_presUniDir, "PRESSDIR", entreePrinc);
    Verifie_sorte(pHydro, n_pHydro, "PHYDRO", entreePrinc);
    Verifie_sorte(flineique, n_flineique, "LINEIQUE", entreePrinc);
    Verifie_sorte(flineiqueSuiv, n_flineiqueSuiv, "LINEIC_SUIVEUSE", entreePrinc);
    Verifie_sorte(fvol, n_fvol, "VOLUMIQUE", entreePrinc);
    Verifie_sorte(pHydrodyna, n_pHydrodyna, "P_HYDRODYNA", entreePrinc);
    if (entreePrinc.ligne_filtree == avant)
    {
      std::cout << pas_de_sous_mot_cle;
      Sorte_inconnue(entreePrinc);
      entreePrinc.MessageBuffer("** lecture des divers chargements **");
      Affiche1();
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }

  Ajoute(tabFvol, fvol);
  Ajoute(tabFsurfac, fsurfac);
  Ajoute(tabPresUnif, presUnif);
  Ajoute(tabPonctuel, ponctuel);
  Ajoute(tabPresUniDir, presUniDir);
  Ajoute(tabPHydro, pHydro);
  Ajoute(tabPHydrodyna, pHydrodyna);
  Ajoute(tabFlineique, flineique);
  Ajoute(tabFlineiqueSuiv, flineiqueSuiv);
  Ajoute(tabTorseurPonct, torseurs);
  tab_P_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  tab_F_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  tab_P0_i_TorseurPonct.Change_taille(tabTorseurPonct.Taille());
  if (niveau > 3)
    std::cout << " fin de la lecture du chargement " << std::endl;
}

std::string Charge::Lieu_bloc(const std::string& mot, int i) const
{
  const auto l = lieux_blocs.find(mot);
  if (l == lieux_blocs.end() || i < 1 || i > static_cast<int>(l->second.size()))
    return std::string();
  return l->second[static_cast<std::size_t>(i - 1)];
}

void Charge::LectureDonneesExternes(UtilLecture&, LesReferences&, int, const std::string&) {}

void Charge::Affiche() const
{
  Affiche1();
  Affiche2();
}

void Charge::Affiche1() const
{
  std::cout << "\n ******** Charges  ******** \n";
  Affiche_tableau(tabFvol, " reference de force volumique lue  \n");
  Affiche_tableau(tabFsurfac, " reference de densite de force surfacique lue  \n");
  Affiche_tableau(tabPresUnif, " reference de pression uniformement reparti lue  \n");
  Affiche_tableau(tabPonctuel, " reference de force ponctuelle lue  \n");
  Affiche_tableau(tabPresUniDir,
                  " reference de pression unidirectionnelle type pression dynamique des fluides lue  \n");
  Affiche_tableau(tabPHydro, " reference de pression hydrostatique lue  \n");
  Affiche_tableau(tabPHydrodyna, " reference de pression hydrodynamique lue  \n");
  Affiche_tableau(tabFlineique, " reference de densite de force lineique lue  \n");
  Affiche_tableau(tabFlineiqueSuiv, " reference de densite de force lineique suiveuse lue  \n");
  Affiche_tableau(tabTorseurPonct, " reference de torseur de forces ponctuelles lue  \n");
  std::cout << std::endl;
}
