// Construction of the project in each run mode, head of the command file, destruction.

#include "project/Projet.h"

#include <iostream>

#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "containers/Contient.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "output/Resultats.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "user_variables/VariablesExporter.h"

namespace {
}  // namespace

// The code from Lec_ent_info picks the path: 0 for a calculation, -11 for the command-file
// builder, -12 for the schema, -100 for nothing to do. Any other value ends the run through
// Sortie(1).
Projet::Projet(std::string& mode, int argc, const char** argv)
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  try
  {
    entreePrinc = new UtilLecture(argc, argv);
    const int lec = entreePrinc->Lec_ent_info();
    if (lec == -100)
    {
      std::cout << "\n *** bizarre: on a lue :\n ";
      for (int i = 0; i < argc; ++i)
        std::cout << argv[i] << " ";
      std::cout << "\n*** on ne sait pas quoi faire !! ";
      mode = "fin";
      // The constructor ends normally with the reader as its only manager, so Usage_fautif can
      // still question it and the destructor will delete it.
      return;
    }
    if (lec != 0 && lec != -11 && lec != -12)
    {
      std::cout << "\nErreur : valeur incorrecte de lec_ent_info =" << lec << "   !\n";
      if (lec == 1)
        std::cout << " le redemarrage au lancement n'est pas disponible : pour repartir d'un increment n"
                  << " du fichier .BI, indiquer RESTART n dans la section controle du fichier .info \n";
      std::cout << "Projet::Projet () " << std::endl;
      tempsMiseEnDonnees.Arret_du_comptage();
      Sortie(1);
    }
    // Reached only with one of the three working codes; the initialisations below read or write
    // through the reader, so they come after the opening.
    entreePrinc->OuvrirFichier();
    if (lec == 0)
      InitEntreeFichierInfo(mode);
    else if (lec == -11)
      InitConstructionFichierCommande(mode);
    else
      InitConstructionSchemaXml(mode);
  }
  catch (...)
  {
    // a constructor that throws runs no destructor: release what exists
    tempsMiseEnDonnees.Arret_du_comptage();
    // The manager pointers start null, so this works however far the construction had gone.
    Liberer();
    throw;
  }
  tempsMiseEnDonnees.Arret_du_comptage();
}

Projet::~Projet()
{
  // the reader goes first: it closes the files still open (the restart file among them),
  // reporting a failed write without stopping
  Liberer();
}

bool Projet::Usage_fautif() const
{
  // The code -100 alone does not settle it, so the reader is also asked whether the command line
  // was at fault. The null test covers a project whose reader has been released.
  return entreePrinc != nullptr && entreePrinc->Lec_ent_info() == -100 && entreePrinc->Ligne_de_commande_fautive();
}

// Deleting a null pointer does nothing and each pointer is nulled after its delete, so this can
// run on a partly built project or a second time.
void Projet::Liberer()
{
  // the global parameters go last: the other managers may consult them while they go
  delete entreePrinc;
  entreePrinc = nullptr;
  delete lesMaillages;
  lesMaillages = nullptr;
  delete algori;
  algori = nullptr;
  // the first entry of tabAlgo is algori
  for (int i = 2; i <= tabAlgo.Taille(); ++i)
    delete tabAlgo(i);
  // Emptying the table keeps a second call from deleting the same algorithms again. With three
  // entries, the loop deletes entries 2 and 3, the first having gone with algori; outside schema
  // mode it has nothing to do.
  tabAlgo.Change_taille(0);
  delete lesRef;
  lesRef = nullptr;
  delete lesLoisDeComp;
  lesLoisDeComp = nullptr;
  delete diversStockage;
  diversStockage = nullptr;
  delete charge;
  charge = nullptr;
  delete lesCondLim;
  lesCondLim = nullptr;
  delete lesContacts;
  lesContacts = nullptr;
  delete resultats;
  resultats = nullptr;
  delete varExpor;
  varExpor = nullptr;
  // the laws, loads and conditions hold curves and functions of these two registries, and
  // the functions curves of the first one: they go after their users
  delete lesFonctionsnD;
  lesFonctionsnD = nullptr;
  delete lesCourbes1D;
  lesCourbes1D = nullptr;
  delete paraGlob;
  paraGlob = nullptr;
}

void Projet::LectureVersion()
{
  const std::string& ligne = entreePrinc->ligne_filtree;
  // The record is optional: when it is absent the reader does not move, and the next head method
  // examines the same record.
  if (Contient(ligne, "version ") || Contient(ligne, "numero_version "))
  {
    ParaGlob::Lecture_Version(*entreePrinc->flot_donnee);
    entreePrinc->NouvelleDonnee();
  }
}

void Projet::LectureLangue()
{
  if (Contient(entreePrinc->ligne_filtree, "lang "))
  {
    ParaGlob::Lecture_Langue(*entreePrinc->flot_donnee);
    // Moves on only after the record has been used, so that the next method finds a fresh one.
    entreePrinc->NouvelleDonnee();
  }
}

int Projet::LectureDimension()
{
  if (!Contient(entreePrinc->ligne_filtree, "dimension"))
  {
    std::cout << "\n mot clé dimension non trouvé, on retiend la dimension 3 par défaut";
    return 3;
  }
  std::string mot;
  // Starting from 0 makes an unreadable value fail the range test below, like a 4 would.
  int dim = 0;
  *entreePrinc->flot_donnee >> mot >> dim;
  if (dim != 1 && dim != 2 && dim != 3)
  {
    std::cout << "\n erreur en lecture de la dimension du probleme "
              << " \n la dimension doit etre 1 ou 2 ou 3 , ici la valeur lue = " << dim << " !! " << std::endl;
    entreePrinc->MessageBuffer("** lecture de la dimension du probleme **");
    // Caught in InitEntreeFichierInfo, where code -1 gives the reading-error message before the
    // run ends.
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  entreePrinc->Fin_enregistrement("dimension " + std::to_string(dim));
  entreePrinc->NouvelleDonnee();
  return dim;
}

int Projet::LectureNiveauCommentaire()
{
  // Without the record, the current level is returned and the caller has nothing to change. This
  // static call works before the ParaGlob object is created.
  int niveau = ParaGlob::NiveauImpression();
  if (Contient(entreePrinc->ligne_filtree, "niveau_commentaire"))
  {
    std::string mot;
    *entreePrinc->flot_donnee >> mot >> niveau;
    entreePrinc->NouvelleDonnee();
  }
  return niveau;
}

void Projet::InitEntreeFichierInfo(std::string& mode)
{
  try
  {
    // Set before any reading, so mode already has its value if a record below throws.
    mode = "calcul_elements_finis";
    entreePrinc->NouvelleDonnee();
    // The calls follow the order of the records in the file. Each optional one is tested only on
    // the record then current, so a record placed out of order would not be recognised by its own
    // method.
    LectureVersion();
    LectureLangue();
    varExpor = new VariablesExporter();
    varExpor->LectureVariablesExporter(entreePrinc);
    // Dimension and comment level are read before ParaGlob is built, because its constructor takes
    // the dimension and the level is applied straight afterwards.
    const int dim = LectureDimension();
    const int niveau = LectureNiveauCommentaire();
    paraGlob = new ParaGlob(dim);
    if (niveau != ParaGlob::NiveauImpression())
      paraGlob->Change_niveau_impression(niveau);
    // The user constants were read earlier but go into the global parameters only now that these
    // exist.
    varExpor->InsertConstVarUtilisateur_dans_globale();
    ConstantesTenseur(dim);
    // Must precede New_Agori, which takes the calculation type and subtypes from paraGlob.
    paraGlob->LecTypeCalcul(*entreePrinc);
    algori = Algori::New_Agori(paraGlob->TypeCalcul_maitre(), paraGlob->Avec_typeDeCalcul(),
                               paraGlob->LesSousTypesDeCalcul(), paraGlob->Avec_soustypeDeCalcul(), *entreePrinc);
    // Leaves the reader on the first section keyword, passing over whatever records remain before
    // it.
    Vers_mot_cle();
    algori->DefFlotExterne(entreePrinc);
    // The order follows the constructor arguments: the functions take the curves, the meshes take
    // the references and global parameters, and the load must exist before it is associated with
    // the conditions.
    lesRef = new LesReferences();
    lesCourbes1D = new LesCourbes1D();
    lesFonctionsnD = new LesFonctions_nD(lesCourbes1D);
    lesMaillages = new LesMaillages(entreePrinc, paraGlob, lesRef);
    lesLoisDeComp = new LesLoisDeComp();
    diversStockage = new DiversStockage();
    charge = new Charge();
    lesCondLim = new LesCondLim();
    lesCondLim->Associe_charge(charge);
    resultats = new Resultats(entreePrinc);
    lesContacts = new LesContacts();
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    // Only reading errors are handled here; any other exception goes on to the constructor, which
    // releases the managers and rethrows.
    if (e.code == 1)
      std::cout << "\n  fin de fichier atteinte " << " Il manque des informations !!!! " << std::endl;
    else if (e.code == -1)
      std::cout << "\n erreur de lecture,  ";
    else
      std::cout << "\n erreur de lecture inconnue  ";
    entreePrinc->MessageBuffer("** lecture du type d'algorithme **");
    // Does not return, so the constructor never carries on with missing managers.
    Affiche();
  }
}

void Projet::Vers_mot_cle()
{
  MotCle motCle(tab_Zero_string());
  // The current record is tested before any move, so one that already holds a keyword is kept.
  // Without a keyword, only an exception from NouvelleDonnee ends the loop.
  while (!motCle.SimotCle(entreePrinc->ligne_filtree))
    entreePrinc->NouvelleDonnee();
}
