// Settings of the Gmsh initial-mesh order: console menu and .CVisu block.
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"

namespace
{
// The writer below spells these block words out itself instead of using the constants, so a change
// to one of the first four must be made in Ecriture_parametres_OrdreVisu as well, or a written
// block can no longer be read back.
const char* const kDebutMailInitial = "debut_maillage_initial";
const char* const kFinMailInitial = "fin_maillage_initial";
const char* const kGlobal = "pseudo-homothetie_sur_les_maillages_";
const char* const kRefs = "visualisation_references_sur_les_maillages_";
const char* const kAppel = "\n Mail_initiale_Gmsh::Lecture_parametres_OrdreVisu(... ";

// A mismatch inside the block: the message, then the .CVisu record error.
[[noreturn]] void Incoherence(const std::string& message, bool arret = true)
{
  std::cout << message;
  if (arret)
    std::cout << " la suite de la lecture du .CVisu risque d'etre completement fausse, on arrete !!";
  std::cout << kAppel;
  throw UtilLecture::ErrNouvelEnregCVisu(-1);
}

// Next word of the current record, or the record error when there is none.
std::string Mot(UtilLecture& ent)
{
  // The search does not move on to the next record: a value must stand on the same record as its
  // keyword, otherwise the extraction fails and the whole block is given up.
  std::string mot;
  if (!(*ent.flot_donnee_CVisu >> mot))
    throw UtilLecture::ErrNouvelEnregCVisu(-1);
  return mot;
}

// A 0 or 1 flag of the current record.
bool Drapeau(UtilLecture& ent, const std::string& apres)
{
  const std::string mot = Mot(ent);
  // The comparison is made on the text and not on a number, so "2", "01" or "true" are refused
  // instead of being turned into a flag.
  if (mot != "0" && mot != "1")
    Incoherence("\n lecture de l'indicateur apres " + apres + ", on a lue ( " + mot + " ) et on attendait 0 ou 1 ",
                true);
  return mot == "1";
}

// A point in the text form "Coordonnee dim= d x ...", of the dimension of x.
void LitCoordonnee(UtilLecture& ent, Coordonnee& x)
{
  // x must already have the right dimension on entry, because the size found in the text is only
  // compared with it and is not used to resize the point. In dimension 3, "Coordonnee dim= 2 0 0"
  // is therefore refused.
  const std::string mot = Mot(ent);
  std::string mot_dim;
  int d = -1;
  *ent.flot_donnee_CVisu >> mot_dim >> d;
  if (mot != "Coordonnee" || mot_dim != "dim=" || !*ent.flot_donnee_CVisu || d != x.Dimension())
    Incoherence("\n lecture d'un point, on a lue ( " + mot + " " + mot_dim + " ) et on attendait Coordonnee  dim= " +
                    std::to_string(x.Dimension()),
                true);
  // The components go into a copy, so that x keeps its former value if one of them cannot be read.
  Coordonnee y(x);
  for (int i = 1; i <= d; ++i)
  {
    const std::string v = Mot(ent);
    std::istringstream s(v);
    double r = 0.;
    // The eof test demands that the whole word was used: "1.5" reaches the end and passes, while
    // "1.5mm" stops at the first m and is refused. Overflowing values such as 1e999 are refused
    // too.
    if (!(s >> r) || !s.eof() || !std::isfinite(r))
      Incoherence("\n lecture d'une composante de point, on a lue ( " + v + " ) et on attendait un reel ", true);
    y(i) = r;
  }
  x = y;
}
}  // namespace

// Either the defaults are accepted in one answer, or a menu is run for each mesh in turn until its
// answer is 0 or f. Both ways end with the ChoixOrdre of the base class.
void Mail_initiale_Gmsh::ChoixOrdre()
{
  std::cout << "\n ----> preparation de la visualisation des coordonnees initiales "
            << "\n  parametre par defaut ? : resultat brut du calcul elements finis ,"
            << "\n                           pas d'homotheties sur les coordonnees initiales ,"
            << "\n                           sortie des references dans un seul fichier,"
            << "\n  ---> (rep 'o') pour accepter ces parametres sinon autre "
            << "\n reponse ? ";
  const std::string rep = lect_return_defaut(true, "o");
  if (rep == "o")
  {
    // Only the global flag is cleared. The flags, origins and factors kept per mesh stay as they
    // are and come back into use if the global flag is set again.
    considerer_homothetie = false;
    sortie_references = 1;
    std::cout << "\n";
    OrdreVisu::ChoixOrdre();
    return;
  }
  const int dim = ParaGlob::Dimension();
  // The homothety is stored per mesh, but sortie_references is a single value for all of them: the
  // question on references comes back for each mesh and the last answer holds.
  for (int m = 1; m <= t_homothetie.Taille(); ++m)
  {
    std::cout << "\n --- cas du maillage numero: " << m;
    for (bool fini = false; !fini;)
    {
      // The try block lies inside the loop, so an answer that raises an exception brings back the
      // menu of the same mesh, fini being still false, and the choices already made are kept.
      try
      {
        std::cout << "\n (0 ou f) fin modif" << "\n (1) isometries sur les coordonnees initiales ?  "
                  << "\n (2) sortie des references dans un seul fichier ou aucune ref ?  "
                  << "\n (3) sortie des ref dans des fichiers separes ou aucune ?  " << "\n \n reponse ? ";
        const std::string r = lect_return_defaut(false, "f");
        if (r == "fin_prog")
          Sortie(1);
        const int n = ChangeEntier(r);
        if (n == 0 || r == "f")
        {
          fini = true;
          continue;
        }
        if (n < 1 || n > 3)
        {
          std::cout << "\n Erreur on attendait un entier entre 0 et 3 (ou f) !!, " << "\n redonnez une bonne valeur"
                    << "\n ou taper fin_prog pour arreter le programme";
          continue;
        }
        considerer_homothetie = true;
        if (n == 2 || n == 3)
        {
          std::cout << "\n -- par defaut on sort les references, ce qui entraine la creation "
                    << " de noeuds, elements (points, lignes et surfaces) supplementaires au "
                    << " maillage initiale, ceci dans un seul fichier ";
          for (;;)
          {
            std::cout << "\n (0 ou f ou fin) fin modif"
                      << ((n == 2) ? "\n (1) sortie des references dans un fichier unique, pour visualisation "
                                   : "\n (1) sortie des references dans des fichiers separes, pour visualisation ")
                      << "\n (2) pas de sortie des references " << "\n \n reponse ? ";
            const std::string s = lect_return_defaut(false, "f");
            if (s == "0" || s == "f" || s == "fin")
              break;
            // The outer choice decides what "1" means here: after (2) it stores 1, one common
            // file, and after (3) it stores 2, separate files. Answer "2" stores 0 in both cases.
            if (s == "1")
              sortie_references = (n == 2) ? 1 : 2;
            else if (s == "2")
              sortie_references = 0;
            else
              std::cout << "\n Erreur on attendait un entier entre 0 et 2 !!, " << "\n redonnez une bonne valeur";
          }
        }
        else
        {
          std::cout << "\n ---- definition d'une pseudo-homothetie sur les axes ---- ";
          for (;;)
          {
            std::cout << "\n (0 ou f ou fin) fin modif" << "\n (1) def de l'origine de la pseudo-homothetie "
                      << "\n (2) def des rapports d'homothetie selon les axes" << "\n \n reponse ? ";
            const std::string s = lect_return_defaut(false, "f");
            if (s == "0" || s == "f" || s == "fin")
              break;
            // On first activation both tables receive a size and neutral values, since the user
            // may set just one of them: giving only the factors leaves the origin at zero, giving
            // only the origin leaves the factors at 1. On later passes the flag is already set, so
            // earlier entries are not wiped.
            if (!t_homothetie(m))
            {
              t_homothetie(m) = true;
              t_orig(m).Change_dim(dim);
              t_orig(m).Zero();
              t_fact_mult(m).Change_dim(dim);
              for (int i = 1; i <= dim; ++i)
                t_fact_mult(m)(i) = 1.;
            }
            if (s == "1")
            {
              std::cout << "\n donner l'origine de la pseudo-homothetie (" << dim << ") reels ? ";
              t_orig(m).Lecture();
            }
            else if (s == "2")
            {
              std::cout << "\n donner les rapports d'homothetie selon les axes (" << dim << ") reels ? ";
              t_fact_mult(m).Lecture();
            }
            else
              std::cout << "\n Erreur on attendait un entier entre 0 et 2 !!, " << "\n redonnez une bonne valeur";
          }
        }
      }
      catch (...)
      {
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots cles proposés !!, " << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
  }
  OrdreVisu::ChoixOrdre();
}

// Writes the records in the sequence the reading expects: the global flag, then for each mesh its
// number, its flag and, if active, its centre and its factors, each on a line of its own. The
// references come last, though the reading also accepts them before the homothety.
void Mail_initiale_Gmsh::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // The .CVisu output must be open before this call, since the pointer is dereferenced directly.
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres du maillage initial: ---------------- "
       << "\n debut_maillage_initial  #  un mot cle de debut de liste ";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  sort << "\n pseudo-homothetie_sur_les_maillages_ " << (considerer_homothetie ? 1 : 0)
       << "  # 0 = aucune homothetie, 1 = il y en a "
       << "\n # --- def eventuelle de la pseudo-homothetie: une par maillage,  ";
  // With the global flag at 0 the reading expects no mesh record, so these lines are put behind a
  // # and serve as a model to fill in: mesh 2 gives "# maillage_ 2" instead of "maillage_ 2".
  const char* const com = considerer_homothetie ? "\n " : "\n# ";
  for (int i = 1; i <= t_homothetie.Taille(); ++i)
  {
    sort << "\n #  pseudo-homothetie pour le maillage : " << i;
    sort << com << "maillage_ " << i << "\n # mot cle: maillage_  puis le numero du maillage, ";
    sort << com << "pseudo-homothetie_ " << (t_homothetie(i) ? 1 : 0) << "  # 0 = non active, 1 = active ";
    sort << "\n # ensuite si c'est active, on trouve : "
         << "\n # mot cle: centre_homothetie_  puis les coordonnees du centre d'homothetie "
         << "\n # puis mot cle: fact_mult_ puis les coordonnees donnant les coefs multiplicatifs selon les axes.  ";
    // Three cases: global flag off, the two keywords appear as comments without values; mesh
    // active, they carry its values; global flag on but mesh inactive, nothing is written, because
    // after a flag of 0 the reading goes straight on to the next mesh.
    if (!considerer_homothetie)
      sort << "\n# centre_homothetie_ " << "\n# fact_mult_ ";
    else if (t_homothetie(i))
      sort << "\n centre_homothetie_ " << t_orig(i) << "\n fact_mult_ " << t_fact_mult(i);
  }
  sort << "\n visualisation_references_sur_les_maillages_ " << sortie_references
       << "  # 0 = pas de visualisation des reference, 1 = sortie des ref dans fichier unique "
       << "  2= sortie des ref dans plusieurs fichiers ";
  sort << "\n fin_maillage_initial " << " #   le mot cle de fin  \n";
}

// Does nothing unless the current record contains the opening word. Otherwise it reads record by
// record up to the closing word, storing each setting as it comes; a setting that is absent from
// the block keeps its value.
void Mail_initiale_Gmsh::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree_CVisu.find(kDebutMailInitial) == std::string::npos)
    return;
  // Copies are needed because the records are applied directly to the members: an error in mesh 2
  // would otherwise leave mesh 1 with its new homothety and mesh 2 with its old one.
  const bool sauve_global = considerer_homothetie;
  const Tableau<bool> sauve_homo(t_homothetie);
  const Tableau<Coordonnee> sauve_orig(t_orig);
  const Tableau<Coordonnee> sauve_fact(t_fact_mult);
  const int sauve_refs = sortie_references;
  try
  {
    std::string mot;
    *entreePrinc.flot_donnee_CVisu >> mot;
    // The test above accepts the word anywhere in the record; here it must come first. At this
    // point no setting has been touched, so there is nothing to put back.
    if (mot != kDebutMailInitial)
    {
      std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_maillage_initial "
                << " on ne tiens pas compte  des parametres fournies !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebutMailInitial);
      return;
    }
    Lect_para_OrdreVisu_general(entreePrinc);
    const int n = t_homothetie.Taille();
    // Each branch that stays in the loop has to finish with NouvelleDonneeCVisu, otherwise the
    // same record would be tested again without end.
    while (entreePrinc.ligne_filtree_CVisu.find(kFinMailInitial) == std::string::npos)
    {
      // the end of the manager's block or of the whole file also ends the block
      if (entreePrinc.ligne_filtree_CVisu.find("fin_fichier_commande_visu") != std::string::npos ||
          entreePrinc.ligne_filtree_CVisu.find("fin_visualisation_") != std::string::npos)
      {
        std::cout << "\n **** warning: bloc " << kDebutMailInitial << " sans le mot cle " << kFinMailInitial;
        entreePrinc.Erreur_ordre_CVisu(kDebutMailInitial);
        // A block without its closing word is dropped as a whole, including the records that were
        // read correctly.
        considerer_homothetie = sauve_global;
        t_homothetie = sauve_homo;
        t_orig = sauve_orig;
        t_fact_mult = sauve_fact;
        sortie_references = sauve_refs;
        return;
      }
      if (entreePrinc.ligne_filtree_CVisu.find(kGlobal) != std::string::npos)
      {
        mot = Mot(entreePrinc);
        if (mot != kGlobal)
          Incoherence("\n lecture de la pseudo-homothetie globale, on a lue ( " + mot +
                      " ) et on attendait pseudo-homothetie_sur_les_maillages_");
        considerer_homothetie = Drapeau(entreePrinc, kGlobal);
        // One group of records per mesh is required, in any order of mesh numbers. With two
        // meshes, the first inactive and the second active, six records follow the global flag:
        // number and flag, then number, flag, centre and factors. The count is of groups, so a
        // number given twice takes the place of another mesh, which keeps its former setting.
        if (considerer_homothetie)
          for (int i = 1; i <= n; ++i)
          {
            entreePrinc.NouvelleDonneeCVisu();
            mot = Mot(entreePrinc);
            if (mot != "maillage_")
              Incoherence("\n lecture du num de maillage, on a lue ( " + mot + " ) et on attendait maillage_ ");
            int m = 0;
            *entreePrinc.flot_donnee_CVisu >> m;
            // The number indexes tables that start at 1, so it must be checked before use; an
            // unreadable number leaves m at 0 and is refused as well.
            if (!*entreePrinc.flot_donnee_CVisu || m < 1 || m > n)
              Incoherence("\n erreur, le numero de maillage est errone !! nombre lu " + std::to_string(m) +
                              " alors que nb_maillage enregistre: " + std::to_string(n),
                          false);
            entreePrinc.NouvelleDonneeCVisu();
            mot = Mot(entreePrinc);
            if (mot != "pseudo-homothetie_")
              Incoherence("\n lecture de la pseudo-homothetie, on a lue ( " + mot +
                          " ) et on attendait pseudo-homothetie_ ");
            t_homothetie(m) = Drapeau(entreePrinc, "pseudo-homothetie_");
            // For an inactive mesh no centre or factors are read, and those in memory stay
            // unchanged.
            if (t_homothetie(m))
            {
              entreePrinc.NouvelleDonneeCVisu();
              mot = Mot(entreePrinc);
              if (mot != "centre_homothetie_")
                Incoherence("\n lecture du centre de la pseudo-homothetie, on a lue ( " + mot +
                            " ) et on attendait centre_homothetie_ ");
              LitCoordonnee(entreePrinc, t_orig(m));
              entreePrinc.NouvelleDonneeCVisu();
              mot = Mot(entreePrinc);
              if (mot != "fact_mult_")
                Incoherence("\n lecture du centre des facteurs, on a lue ( " + mot +
                            " ) et on attendait fact_mult_ ");
              LitCoordonnee(entreePrinc, t_fact_mult(m));
            }
          }
        // The current record is still the last one used by the group above; the loop test needs
        // the one after it.
        entreePrinc.NouvelleDonneeCVisu();
      }
      else if (entreePrinc.ligne_filtree_CVisu.find(kRefs) != std::string::npos)
      {
        mot = Mot(entreePrinc);
        if (mot != kRefs)
          Incoherence("\n lecture de l'indicateur de visualisation des references, on a lue ( " + mot +
                      " ) et on attendait visualisation_references_sur_les_maillages_");
        const std::string v = Mot(entreePrinc);
        // Checking the text first guarantees that the conversion can store no value other than 0,
        // 1 or 2.
        if (v != "0" && v != "1" && v != "2")
          Incoherence("\n lecture de l'indicateur de visualisation des references, on a lue ( " + v +
                      " ) et on attendait 0, 1 ou 2 ");
        sortie_references = ChangeEntier(v);
        entreePrinc.NouvelleDonneeCVisu();
      }
      else
      {
        // An unknown record is only reported and skipped, whereas a known keyword with a wrong
        // content gives up the block.
        std::cout << "\n **** warning: enregistrement non reconnu dans le bloc " << kDebutMailInitial << " : "
                  << entreePrinc.ligne_filtree_CVisu << " , on passe a la suite ";
        entreePrinc.NouvelleDonneeCVisu();
      }
    }
    // Steps over the closing word, so that the caller resumes on the record after the block.
    entreePrinc.NouvelleDonneeCVisu();
  }
  catch (...)
  {
    RelanceSiSortie(false);
    std::cout << "\n Erreur en lecture des parametres du maillage initial a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    entreePrinc.Erreur_ordre_CVisu(kDebutMailInitial);
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n Mail_initiale_Gmsh::Lecture_parametres_OrdreVisu(..";
    considerer_homothetie = sauve_global;
    t_homothetie = sauve_homo;
    t_orig = sauve_orig;
    t_fact_mult = sauve_fact;
    sortie_references = 1;
  }
}

// The same constant is tested by the reading, so the announced word and the accepted word cannot
// differ.
const char* Mail_initiale_Gmsh::Mot_debut_CVisu() const { return kDebutMailInitial; }
