#ifndef CUBECONDITIONS_H
#define CUBECONDITIONS_H

// One unit hexahedron (nodes 1 3 5 7 on x = 0, 2 4 6 8 on x = 1) read from a command file,
// with a curve c1 (0 at 0, 1 at 1, 5 at 3), functions of the node's X2 (f1 = 1 + X2,
// fy = 2 X2), of its displacement (fu = 1 + 10 UX) and with two values (deux), and a
// condition manager holding the given blocked and initial conditions. References: N_x0, N_x1, N_un (node 1), N_deux (node 2), E_un, A_un (edge 1
// of element 1).

#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "conditions/DdlLim.h"
#include "conditions/LesCondLim.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/Noeud.h"

struct CubeConditions
{
  Calcul c;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesCondLim cl;

  // Reads the mesh, the curve, the functions, then the records bloq (blocages) and init
  // (initialisation), each being one condition (a field may span several lines).
  void Prepare(const std::vector<std::string>& bloq, const std::vector<std::string>& init = {})
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\nN_x1 2 4 6 8\nN_un 1\nN_deux 2\nE_un 1\nA_un 1 1\n");
    std::string texte;
    for (const std::string& t : bloq) texte += t + "\n";
    for (const std::string& t : init) texte += t + "\n";
    c.Lit("< cube.kor\n< cube.lis\n"
          "les_courbes_1D\n"
          "c1 COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n Coordonnee dim= 2 0. 0.\n"
          " Coordonnee dim= 2 1. 1.\n Coordonnee dim= 2 3. 5.\n Fin_des_coordonnees_des_points\n"
          "les_fonctions_nD\n"
          "f1 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X2\n"
          "  fct= 1+X2\nfin_parametres_fonction_expression_litterale_\n"
          "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
          "fu FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= UX\n"
          "  fct= 1+10*UX\nfin_parametres_fonction_expression_litterale_\n"
          "fy FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X2\n"
          "  fct= 2*X2\nfin_parametres_fonction_expression_litterale_\n"
          "resultats\n" +
          texte + "TYPE_DE_CALCUL\n");
    kvtest::CaptureCout([&] {
      courbes.Lecture(*c.lec);
      fonctions.Lecture(*c.lec);
      for (std::size_t i = 0; i < bloq.size() + init.size(); ++i)
      {
        c.lec->NouvelleDonnee();
        DdlLim d;
        d.Lecture(*c.lec);
        if (i < bloq.size())
          cl.Ajout_blocage(d);
        else
          cl.Ajout_initialisation(d);
      }
    });
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  // Introduction then initial state, values at t+dt kept, combination case cas; the nodes
  // start at their initial positions at t and t+dt.
  void Introduit(int cas = 0)
  {
    for (int n = 1; n <= 8; ++n) N(n).Change_coord1(N(n).Coord0());
    c.mails->Travail_tdt();
    cl.IntroductionDonnees(c.mails.get(), &c.refs, &courbes, &fonctions);
    cl.Initial(c.mails.get(), &c.refs, &courbes, &fonctions, true, cas);
  }
  // Update of one step ending at t, of length dt, load factor grown by coef, global
  // multiplier mult: the values at t+dt start from those at t. Returns chang_statut.
  bool Pas(double t, double dt, double coef, double mult = 1., Enum_ddl enu = NU_DDL)
  {
    c.mails->TversTdt();
    bool chang_statut = false;
    cl.MiseAJour_tdt(mult, c.mails.get(), dt, &c.refs, t, &courbes, &fonctions, coef, chang_statut, 0, enu);
    return chang_statut;
  }
  // Converged step ending at t: the values at t+dt become those at t, activity recorded.
  void Valide(double t)
  {
    c.mails->TdtversT();
    cl.Validation_blocage(&c.refs, t);
  }
};

#endif
