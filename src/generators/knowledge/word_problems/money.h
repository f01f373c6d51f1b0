#pragma once
// 人民币的简单计算: prices in 元 and 角 put together, and the change from a payment, written
// as grade one writes money (1元3角, 8角).

#include "generators/knowledge/knowledge_row.h"

namespace qinghe::word_problems {

ExerciseMaker price_in_jiao_together();  // 8角+5角=13角=1元3角
ExerciseMaker price_in_yuan_together();  // 12元+8元=20元, within 100元
ExerciseMaker change_from_payment();     // 5元-3元5角=1元5角

}  // namespace qinghe::word_problems
