// The mesh's record in the restart file.

#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

const char* const kLecture = "Maillage::Lecture_base_info(istream& sort,int cas)";

// Skips the optional leading marker (the rest of its line and two lines) and returns the
// first word of the record proper.
std::string PremierMot(std::istream& ent)
{
  // With the marker present, the three ignores drop the end of its own line and the two lines that
  // follow, so the next extraction lands on the record's first label. Without it, nothing is
  // skipped and the word already read is that label.
  std::string mot;
  ent >> mot;
  if (mot == "buf0_Maillages")
  {
    for (int i = 0; i < 3; ++i)
      ent.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    ent >> mot;
  }
  return mot;
}

// A count of the record: a negative one, or one that cannot be read, stops the run. The
// tables are sized only once the records it announces have been read.
int LitNombre(std::istream& ent, const char* quoi)
{
  // Read in a type wider than int: 3000000000 is extracted whole, then refused by the bound below
  // before the cast could change its value.
  long long n = -1;
  ent >> n;
  // The stream state has to be tested as well as the range: a word such as "abc" leaves 0 in n
  // with the fail bit set, which would otherwise pass for an empty table.
  KV_VERIF(!ent.fail() && n >= 0 && n <= 0x7fffffff,
           "\n Erreur : nombre " << quoi << " illisible ou negatif dans le fichier de redemarrage \n" << kLecture << "\n");
  return static_cast<int>(n);
}

// Checks that the reader ends exactly on the closing word of the record. If a node or element had
// consumed too few or too many words, the shift shows up here instead of in the next record.
void FinMaillage(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "---fin_maillage---", "Erreur : on a lue: " << mot << ", alors que l'on attendait ---fin_maillage--- !\n"
                                                              << kLecture << " cas= " << cas << "\n");
}

}  // namespace

// Case 1 writes the whole mesh, enough to rebuild it; case 2 writes its name and what the nodes
// and elements save under that same case. Lecture_base_info reads by words, so the labels, the
// order of the fields and the blanks between them form the format: a change here needs its
// counterpart there.
void Maillage::Ecriture_base_info(std::ostream& sort, int cas)
{
  const int nn = tab_noeud.Taille();
  const int ne = tab_element.Taille();
  switch (cas)
  {
    case 1:
    {
      sort << "\nnum= " << idmail << "  " << nomDuMaillage << " " << "dim= " << dimension;
      sort << "\ntypes_de_problemes: " << types_de_problemes.Taille();
      for (int i = 1; i <= types_de_problemes.Taille(); ++i)
        sort << " " << NomElemTypeProblem(types_de_problemes(i));
      sort << "\ntype_de_ddl_associes: " << ddl_representatifs_des_physiques.Taille();
      for (int i = 1; i <= ddl_representatifs_des_physiques.Taille(); ++i)
        sort << " " << Nom_ddl(ddl_representatifs_des_physiques(i));
      sort << "\n" << nn << " noeuds \n";
      for (int i = 1; i <= nn; ++i)
        tab_noeud(i)->Ecriture_base_info(sort, 1);
      sort << "\n--les_elements-- " << "\nnombre_total_element " << ne;
      for (int i = 1; i <= ne; ++i)
      {
        // The header carries what Choix_element needs to create the element before its own data
        // can be read. Infos_annexe comes last because it is optional: the reader looks at the
        // next character to know whether it is there.
        Element& el = *tab_element(i);
        sort << "\n\nelement: " << el.Num_elt_const() << " " << el.Id_geometrie() << " "
             << Nom_interpol(el.Id_interpolation()) << " " << NomElemTypeProblem(el.Id_TypeProblem()) << " "
             << el.Infos_annexe() << "\n";
        el.Ecriture_base_info(sort, 1);
      }
      sort << "\n---fin_maillage--- \n";
      break;
    }
    case 2:
    {
      sort << "\nnomDuMail= " << nomDuMaillage << "\n";
      for (int i = 1; i <= nn; ++i)
        tab_noeud(i)->Ecriture_base_info(sort, 2);
      for (int i = 1; i <= ne; ++i)
      {
        // The label and the number are two separate words, which the case 2 reader consumes before
        // handing the stream to the element.
        sort << "\n\nelement_nb: " << tab_element(i)->Num_elt_const() << " ";
        tab_element(i)->Ecriture_base_info(sort, 2);
      }
      sort << "\n---fin_maillage--- \n";
      break;
    }
    default:
      KV_ARRET("Erreur : valeur incorrecte du type de sauvegarde !\n"
               << "Maillage::Ecriture_base_info(ostream& sort,int cas)" << " cas= " << cas << "\n");
  }
}

// Case 1 replaces the contents of the mesh with those of the record, nodes first and then
// elements. Case 2 creates nothing: it updates the nodes and elements already in the tables, so
// the mesh must already have the same name, nodes and elements in the same order as when the
// record was written.
void Maillage::Lecture_base_info(std::istream& ent, int cas)
{
  switch (cas)
  {
    case 1:
    {
      PremierMot(ent);  // "num="
      int num = 0;
      std::string nom, mot;
      int dim = 0;
      ent >> num >> nom >> mot >> dim;
      KV_VERIF(!ent.fail() && num >= 1, "\nErreur : numero de maillage illisible ou invalide ! = " << num << "\n" << kLecture << "\n");
      Verifie_nom(nom, kLecture);
      // Nodes would be read with the wrong number of coordinates.
      KV_VERIF(dim == dimension, "Erreur : valeur de la dimension non coherente avec "
                                     << " l'espace de travail!\n" << kLecture << "\n");
      int nb = 0;
      ent >> mot;
      nb = LitNombre(ent, "de types de probleme");
      Tableau<EnumElemTypeProblem> types;
      for (int i = 1; i <= nb; ++i)
      {
        // The table grows with the words really read, so a huge announced count does not reserve
        // memory in advance.
        ent >> mot;
        types.Change_taille(i);
        types(i) = Id_nom_ElemTypeProblem(mot);
      }
      ent >> mot;
      nb = LitNombre(ent, "de ddl representatifs");
      Tableau<Enum_ddl> ddls;
      for (int i = 1; i <= nb; ++i)
      {
        ent >> mot;
        // Tested before the conversion, so that Id_nom_ddl receives a known name.
        KV_VERIF(ExisteEnum_ddl(mot), "\n Erreur : ddl inconnu : " << mot << "\n" << kLecture << "\n");
        ddls.Change_taille(i);
        ddls(i) = Id_nom_ddl(mot);
      }
      types_de_problemes = types;
      ddl_representatifs_des_physiques = ddls;
      // When the name is unchanged its entry is already in the map, and the search would report
      // the mesh as its own duplicate. Otherwise the old entry goes before the new one is added,
      // so the mesh does not stay registered under two names.
      if (nom != nomDuMaillage)
      {
        // Another mesh of the calculation may not already hold the name.
        auto it = listeNomMail->find(nom);
        KV_VERIF(it == listeNomMail->end(), "erreur *** plusieurs maillages ont le meme nom : "
                                                << nom << "\n revoir les noms de maillage !! \n" << kLecture << "\n");
        listeNomMail->erase(nomDuMaillage);
        nomDuMaillage = nom;
      }
      idmail = num;
      (*listeNomMail)[nomDuMaillage] = num;
      std::cout << " === lecture du maillage " << nomDuMaillage << " nb " << idmail << "\n"
                << " lecture des noeuds ";
      const int nn = LitNombre(ent, "de noeuds");
      ent >> mot;  // "noeuds"
      {
        // Nodes stay owned here while they are read: an exception in the middle frees them and
        // leaves the node table as it was.
        std::vector<std::unique_ptr<Noeud>> lus;
        for (int i = 1; i <= nn; ++i)
        {
          lus.emplace_back(new Noeud(i, dimension, idmail));
          lus.back()->Lecture_base_info(ent, 1);
          KV_VERIF(!ent.fail(), "\n Erreur : fin de fichier dans la lecture du noeud " << i << "\n" << kLecture << "\n");
        }
        // From release on, this vector no longer deletes the nodes. The node table must be
        // complete before the elements are read, since each element receives it to find its nodes.
        Change_nb_noeud(nn);
        for (auto& n : lus)
          Affectation_noeud(*n.release());
      }
      std::cout << ", lecture des elements " << std::endl;
      ent >> mot >> mot;  // "--les_elements--", "nombre_total_element"
      const int ne = LitNombre(ent, "d'elements");
      std::vector<std::unique_ptr<Element>> lus;
      for (int i = 1; i <= ne; ++i)
      {
        int numel = 0;
        Enum_geom geom = RIEN_GEOM;
        Enum_interpol interpol = RIEN_INTERPOL;
        EnumElemTypeProblem pb = RIEN_PROBLEM;
        std::string info;
        ent >> mot >> numel >> geom >> interpol >> pb;
        KV_VERIF(!ent.fail(), "\n Erreur : fin de fichier dans la lecture de l'element " << i << "\n" << kLecture << "\n");
        // The writer puts the additional information on the same line, after the problem type. If
        // the next character is not '_', there is none and info stays empty; reading a word
        // regardless would swallow the start of the element's own data.
        if (Picococar(ent) == '_')
          ent >> info;
        Element* el = Element::Choix_element(idmail, numel, geom, interpol, pb, info);
        KV_VERIF(el != nullptr, "Erreur dans le choix d'element ****** \nl'element : "
                                    << Nom_interpol(interpol) << " " << Nom_geom(geom)
                                    << " n'est pas present dans le programme ! \n Maillage::Lecture_base_info(...\n");
        // Owned before its data are read, so an exception in the next two calls frees the element.
        lus.emplace_back(el);
        el->Lecture_base_info(ent, &tab_noeud, 1);
        Controle_axisymetrie(numel, geom);
      }
      Change_nb_element(ne);
      for (auto& e : lus)
        Affectation_element(*e.release());
      FinMaillage(ent, cas);
      break;
    }
    case 2:
    {
      PremierMot(ent);  // "nomDuMail="
      std::string nom;
      ent >> nom;
      KV_VERIF(nom == nomDuMaillage, "Erreur : le nom du maillage lu (" << nom
                                         << ") n'est pas identique avec celui en cours (" << nomDuMaillage
                                         << ") !! \n Maillage::Lecture_base_info(istream& sort,int cas)\n");
      for (int i = 1; i <= tab_noeud.Taille(); ++i)
      {
        // a record of fewer nodes: the next word is no node's
        const std::streampos debut = ent.tellg();
        std::string mot;
        ent >> mot;
        if (mot != "Noeud")
        {
          std::cout << "\n l'enregistrement porte sur " << i - 1 << " noeuds du maillage " << nomDuMaillage
                    << " alors que ce maillage en a " << tab_noeud.Taille()
                    << " : le fichier de redemarrage n'est pas celui de ces maillages";
          Sortie(1);
        }
        ent.seekg(debut);
        tab_noeud(i)->Lecture_base_info(ent, 2);
      }
      for (int i = 1; i <= tab_element.Taille(); ++i)
      {
        std::string mot;
        int n = 0;
        // Label and number are consumed to reach the element's data; the pairing is by rank in the
        // table.
        ent >> mot >> n;
        try
        {
          tab_element(i)->Lecture_base_info(ent, &tab_noeud, 2);
        }
        catch (ErrSortie&)
        {
          // Adds which element failed, then passes the same exception on to the caller.
          std::cout << "\n element " << i << " du maillage " << nomDuMaillage;
          throw;
        }
      }
      FinMaillage(ent, cas);
      break;
    }
    default:
      KV_ARRET("Erreur : valeur incorrecte du type de lecture !\n" << kLecture << " cas= " << cas << "\n");
  }
}
