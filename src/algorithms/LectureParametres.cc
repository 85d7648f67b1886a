#include "algorithms/LectureParametres.h"

#include <string>

#include "frame/MotCle.h"
#include "frame/Sortie.h"

namespace lecture_parametres
{
bool ContientMotCleGlobal(const UtilLecture& e)
{
  MotCle motCle(tab_Zero_string());
  return motCle.SimotCle(e.ligne_filtree);
}

void LitMot(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture)
{
  std::string lu;
  *e.flot_donnee >> lu;
  if (lu != mot)
  {
    std::cout << message << "\n on attendait le mot : " << mot << " , au lieu de " << lu << nom_lecture;
    Sortie(1);
  }
}
}  // namespace lecture_parametres
